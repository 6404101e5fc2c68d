/*
 * Runs the rope and cask as a chain of reusable tweens: a touch on the rope plays the rope pull,
 * its end starts the haul, and the haul's end unlocks both again. A gun laid in the cask
 * beforehand is traded while the cask is at the top. m_hauling guards the whole chain, so neither
 * the cask nor the rope can be used halfway through.
 */
#include "game/levels/level05/Panel5_Window.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Mission5.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

constexpr float kCaskTopY = 1097;     // up behind the lintel, at the battlement
constexpr float kRopePulledY = 65.5f;  // the rope drawn down by the player's pull
// Rope and cask each take two such legs, one after the other, so a pull keeps both locked for 2
// seconds and the trade comes at 1.5 seconds.
constexpr float kHalfHaul = 0.5f;      // each way, for the rope and for the cask

Window_Bag* BagOf(const tr::Ref<Mission5>& mission) { return mission ? mission->m_Bag : nullptr; }

void SetClickable(const tr::Ref<tr::Image>& image, bool on) {
    if (tr::Image* i = image.Get()) i->SetClickable(on);
}

}  // namespace

void Panel5_Window::Start() { SetUp(); }

// Builds the three tweens once, paused and kept alive after they end so that they can be
// restarted. The touch handlers call it too, so the tweens don't depend on Start having run first.
void Panel5_Window::SetUp() {
    if (m_setUp) return;
    m_setUp = true;
    if (!HasSceneData(*this, "Start", {{"m_RopeImage", bool(m_RopeImage)}, {"m_CaskImage", bool(m_CaskImage)}})) return;
    m_RopeTrans = &m_RopeImage->Owner();
    m_CaskTrans = &m_CaskImage->Owner();
    tr::SceneObject& cask = *m_CaskTrans.Get();
    // Both the step (the cask at the top) and the end bring the trade, so nothing can skip it.
    m_haul = tr::tween::MoveAnchoredY(cask, kCaskTopY, kHalfHaul)
                 .SetLoops(2, tr::LoopType::Yoyo)
                 .SetAutoKill(false)
                 .Pause()
                 .OnStepComplete(tr::IfAlive(this, [](Panel5_Window& p) {
                     if (p.m_tradePending) p.Trade();
                 }))
                 .OnComplete(tr::IfAlive(this, [](Panel5_Window& p) { p.HaulDone(); }));
    m_ropePull = tr::tween::MoveAnchoredY(*m_RopeTrans.Get(), kRopePulledY, kHalfHaul)
                     .SetLoops(2, tr::LoopType::Yoyo)
                     .SetAutoKill(false)
                     .Pause()
                     .OnComplete(tr::IfAlive(this, [](Panel5_Window& p) {
                         // A wobble still running is brought to its end first, so that the cask
                         // doesn't go up while shaking.
                         if (p.m_wobble.IsPlaying()) p.m_wobble.Complete();
                         p.m_haul.Restart();
                     }));
    m_wobble = tr::tween::PunchRotation(cask, 10, 5, 3, 1).SetAutoKill(false).Pause();
}

void Panel5_Window::Btn_CaskClick() {
    if (m_hauling) return;  // a moving cask takes no touch
    Window_Bag* bag = BagOf(m_Mission);
    if (!bag) return;
    if (bag->IsSelect(level05::kGun)) {
        // Checked before the gun is used up, so a missing image can't cost the player the item.
        if (!HasSceneData(*this, "Btn_CaskClick", {{"m_GunImage", bool(m_GunImage)}})) return;
        bag->UseItem(true);
        Extension::ShowImage(m_GunImage.Get());
        m_IsSetGun = true;
        return;
    }
    SetUp();
    if (m_wobble.IsPlaying()) m_wobble.Complete();
    m_wobble.Restart();
}

void Panel5_Window::Btn_RopeClick() {
    if (m_hauling) return;
    SetUp();
    // The tween is empty when SetUp found the rope or the cask missing. Leaving here matters,
    // because once m_hauling is set only HaulDone clears it, and without tweens that would never
    // run.
    if (!m_ropePull) return;
    m_hauling = true;
    SetClickable(m_RopeImage, false);
    SetClickable(m_CaskImage, false);
    // The gun's flag moves over to this haul, so each gun is traded once and a pull on an empty
    // cask brings nothing.
    if (m_IsSetGun) {
        m_tradePending = true;
        m_IsSetGun = false;
    }
    m_ropePull.Restart();
}

void Panel5_Window::Trade() {
    // Cleared first, so the check in HaulDone doesn't trade a second time after the step at the
    // top has done it.
    m_tradePending = false;
    Extension::Visiable(m_CompassImage.Get());
    SetClickable(m_CompassImage, true);
    Extension::Visiable(m_TelescopeImage.Get());
    SetClickable(m_TelescopeImage, true);
    Extension::InVisiable(m_GunImage.Get());
}

void Panel5_Window::HaulDone() {
    if (m_tradePending) Trade();
    m_hauling = false;
    SetClickable(m_RopeImage, true);
    SetClickable(m_CaskImage, true);
}

void Panel5_Window::Btn_GetNeedle() {
    Window_Bag* bag = BagOf(m_Mission);
    tr::Image* needle = m_NeedleImage.Get();
    // Clickable doubles as the mark that the item is still there to take, so no separate flag is
    // kept.
    if (!bag || !needle || !needle->Clickable()) return;
    Extension::HideImage(needle, false);
    bag->GetItem(std::make_shared<ItemInfo>(level05::kNeedle, m_NeedleSprite, ItemType::Normal, nullptr));
}

void Panel5_Window::Btn_GetCompass() {
    Window_Bag* bag = BagOf(m_Mission);
    tr::Image* compass = m_CompassImage.Get();
    if (!bag || !compass || !compass->Clickable()) return;
    Extension::HideImage(compass, false);
    bag->GetItem(std::make_shared<ItemInfo>(level05::kCompass, m_CompassSprite, ItemType::BagPop, nullptr));
}

void Panel5_Window::Btn_GetTelescope() {
    Window_Bag* bag = BagOf(m_Mission);
    tr::Image* telescope = m_TelescopeImage.Get();
    if (!bag || !telescope || !telescope->Clickable()) return;
    Extension::HideImage(telescope, false);
    bag->GetItem(std::make_shared<ItemInfo>(level05::kTelescope, m_TelescopeSprite, ItemType::Normal, nullptr));
}

}  // namespace game
