/*
 * Plays the painting's puzzle in three steps: wet the canvas with the glass, tear it, take the
 * key. Wetting makes the canvas clickable, and tearing shows the key. The bag is reached through
 * the mission.
 */
#include "game/levels/level06/Panel6_Paint.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr float kPourX = 346;          // where the glass ends up, tipped over the canvas
constexpr float kGlassInSeconds = 0.5f;
constexpr float kPourSeconds = 1;
constexpr float kSoakDelay = 0.5f;
}  // namespace

void Panel6_Paint::Btn_WetPaper() {
    Mission6* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level06::kGlasses)) return;
    // Comes before UseItem, so the glass is not spent when a picture is missing.
    if (!HasSceneData(*this, "Btn_WetPaper",
                      {{"m_GlassesImage", bool(m_GlassesImage)}, {"m_WetMaskImage", bool(m_WetMaskImage)}, {"m_BreakImage", bool(m_BreakImage)}}))
        return;
    mission->m_Bag->UseItem(true);
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level06_pour");
    tr::Image* glass = m_GlassesImage.Get();
    tr::tween::CompleteAll(*glass);
    tr::tween::FadeAlpha(*glass, 1, kGlassInSeconds);
    tr::tween::MoveAnchoredX(glass->Owner(), kPourX, kPourSeconds).OnComplete(tr::IfAlive(this, [](Panel6_Paint& p) {
        Extension::HideImage(p.m_GlassesImage.Get());
    }));
    // The glass travels for 1 second and the patch starts after 0.5, so it appears halfway through
    // the pour.
    Extension::ShowImage(m_WetMaskImage.Get(), false).SetDelay(kSoakDelay);
    // The canvas starts unclickable, so without this it could never be torn.
    m_BreakImage->SetClickable(true);
}

void Panel6_Paint::Btn_BreakPaint() {
    if (!HasSceneData(*this, "Btn_BreakPaint", {{"m_BreakImage", bool(m_BreakImage)}, {"m_KeyImage", bool(m_KeyImage)}})) return;
    Extension::ShowImage(m_BreakImage.Get(), false);
    Extension::ShowImage(m_KeyImage.Get(), true);
}

void Panel6_Paint::Btn_GetKey() {
    Mission6* mission = m_Mission.Get();
    // Returns before the key is hidden, so it cannot vanish without reaching the bag.
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_KeyImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level06::kKey, m_KeySprite, ItemType::Normal, nullptr));
}

}  // namespace game
