/*
 * Hands the torch to the bag once, leads through the door to the next level, and checks how the
 * cannon touch areas are wired. The torch goes in under the item name that Pop5_Artillery looks
 * for before it fires a cannon.
 */
#include "game/levels/level05/Mission5.h"

#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/level05/Level05Items.h"
#include "game/levels/level05/Pop5_Artillery.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Mission5::Btn_GetFire() {
    // The flag is set only when there is a bag to receive the torch, so a touch without one loses
    // nothing.
    if (m_fireTaken || !m_Bag) return;
    m_fireTaken = true;
    m_Bag->GetItem(std::make_shared<ItemInfo>(level05::kFire, m_FireSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_FireImage.Get(), false);
    if (tr::Image* glow = m_FireLightImage.Get()) {
        // Tweens still running on the glow are finished first, so none of them works against the
        // fade-out.
        tr::tween::CompleteAll(*glow);
        tr::tween::FadeAlpha(glow, 0, 1);
    }
}

void Mission5::Btn_OpenDoor() {
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

std::string Mission5::DataFault() const {
    std::set<int> numbers;
    for (std::size_t i = 0; i < m_ArtilleryTriggers.size(); ++i) {
        const tr::Image* trigger = m_ArtilleryTriggers[i].Get();
        const tr::Button* button = trigger ? trigger->Owner().GetComponent<tr::Button>() : nullptr;
        if (!button) return "cannon touch area " + std::to_string(i) + " has no button";
        for (const tr::HandlerBinding& b : button->m_OnClick) {
            // A button may carry other handlers; only calls to Open on a cannon close-up have
            // their number checked.
            if (b.handlerName != "Open" || !dynamic_cast<const Pop5_Artillery*>(b.target.Get())) continue;
            if (b.arg.i < 1 || b.arg.i > Pop5_Artillery::kCannons)
                return "cannon touch area " + std::to_string(i) + " opens cannon " + std::to_string(b.arg.i) +
                       "; cannons are numbered 1 to " + std::to_string(Pop5_Artillery::kCannons);
            // insert reports false for a number already seen, so areas numbered 1, 2, 2 fail at
            // the third.
            if (!numbers.insert(b.arg.i).second) return "two cannon touch areas open cannon " + std::to_string(b.arg.i);
        }
    }
    return {};
}

}  // namespace game
