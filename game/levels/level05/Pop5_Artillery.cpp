#include "game/levels/level05/Pop5_Artillery.h"

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/PanelBase.h"
#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Mission5.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

constexpr float kFlash = 0.8f;   // the muzzle fire dies out
constexpr float kBillow = 1.5f;  // the smoke swells to its full size
const tr::Color kSmokeGrey{0.45f, 0.45f, 0.47f, 1};

tr::SceneObject* At(const std::vector<tr::Ref<tr::SceneObject>>& list, int cannon) {
    return cannon >= 1 && cannon <= static_cast<int>(list.size()) ? list[cannon - 1].Get() : nullptr;
}

}  // namespace

void Pop5_Artillery::Open(int index) {
    if (index < 1 || index > kCannons)
        return tr::Log::Error("Pop5_Artillery.Open: there is no cannon " + std::to_string(index) + " (1 to 4)");
    m_index = index;
    m_loaded = true;
    if (tr::Image* fire = m_FireImage.Get()) {
        tr::tween::KillAll(*fire);  // a shot still burning from the last opening shows no more here
        Extension::InVisiable(fire);
        fire->SetClickable(true);
    }
    Owner().Layout().scale = index % 2 == 1 ? tr::Vec2{-1, 1} : tr::Vec2{1, 1};
    PopBase::Open();
}

void Pop5_Artillery::Btn_FireClick() {
    Mission5* mission = m_Misison.Get();
    if (!m_loaded || m_index < 1 || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level05::kFire)) return;
    m_loaded = false;
    const int cannon = m_index;
    bool outOfOrder = false;
    if (!m_solved) {
        m_myKey += std::to_string(cannon);
        if (m_myKey == m_CorrectKey) {
            m_solved = true;
            Extension::ShowImage(mission->m_DoorOpenImage.Get(), true);
            for (const auto& trigger : mission->m_ArtilleryTriggers)
                if (tr::Image* t = trigger.Get()) t->SetClickable(false);
        } else if (m_CorrectKey.rfind(m_myKey, 0) != 0) {
            m_myKey.clear();  // a wrong cannon drops the whole entry, itself included
            outOfOrder = true;
        }
    }
    Extension::ShowImage(m_FireImage.Get(), false);
    // The shot belongs to this cannon and this opening, whatever the close-up shows a second later.
    tr::tween::DelayedCall(kShotDelay, tr::IfAlive(this, [cannon, outOfOrder, entry = m_popEntry](Pop5_Artillery& p) {
        p.ShotLands(cannon, outOfOrder, entry);
    }));
}

void Pop5_Artillery::ShotLands(int cannon, bool outOfOrder, std::uint64_t firedFrom) {
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(outOfOrder ? "level05_dud" : "level05_boom");
    ShowEffect(cannon, outOfOrder);
    // The side view opens over this close-up, or over the room; never over a view the player has
    // opened since, which opening a panel would close.
    UIRoot* overlay = UIRoot::Instance;
    bool ownOrNone = overlay && (overlay->IsPopOpen(firedFrom) || overlay->m_PopCloseStacks.empty());
    if (PanelBase* side = m_ShipPanels[cannon % 2].Get(); side && ownOrNone) side->Open();
}

void Pop5_Artillery::ShowEffect(int cannon, bool outOfOrder) {
    if (tr::SceneObject* fire = At(m_ArtilleryFires, cannon)) {
        fire->SetActive(true);
        if (tr::Image* flash = fire->GetComponent<tr::Image>()) {
            tr::tween::KillAll(*flash);
            flash->SetAlpha(1);
            tr::tween::FadeAlpha(flash, 0, kFlash).SetDelay(0.2f);
        }
    }
    if (tr::SceneObject* smoke = At(m_ArtillerySmokes, cannon)) {
        smoke->SetActive(true);
        tr::tween::KillAll(*smoke);
        smoke->Layout().scale = {0.5f, 0.5f};
        tr::tween::ScaleTo(*smoke, 1, kBillow);
        if (tr::Image* puff = smoke->GetComponent<tr::Image>()) puff->SetColor(outOfOrder ? kSmokeGrey : tr::Color::White());
    }
    // The other cannon on the same side: its smoke clears.
    const int other = cannon >= 3 ? cannon - 2 : cannon + 2;
    if (tr::SceneObject* smoke = At(m_ArtillerySmokes, other)) smoke->SetActive(false);
}

std::string Pop5_Artillery::DataFault() const {
    if (m_CorrectKey.size() != kShots) return "the firing order '" + m_CorrectKey + "' must name 5 cannons";
    for (char c : m_CorrectKey)
        if (c < '1' || c > '0' + kCannons) return "the firing order '" + m_CorrectKey + "' names a cannon other than 1 to 4";
    if (m_ArtilleryFires.size() != kCannons || m_ArtillerySmokes.size() != kCannons)
        return "each of the 4 cannons needs one muzzle fire and one smoke";
    return {};
}

}  // namespace game
