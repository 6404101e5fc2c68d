/*
 * Holds the drink back until Unlock clears the door and makes it clickable, after which
 * Btn_GetDrink puts it in the bag once.
 */
#include "game/levels/level10/Panel10_BarRight.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_BarRight::Btn_GetDrink() {
    Mission10* mission = m_Mission.Get();
    // m_taken is set only past these checks, so without a bag the drink can still be taken later.
    if (m_taken || !mission || !mission->m_Bag) return;
    m_taken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level10::kDrink, m_DrinkSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_DrinkImage.Get(), false);
}

void Panel10_BarRight::Unlock() {
    Extension::HideImage(m_CoverImage.Get(), false);  // the door no longer lies over the drink
    Extension::ShowImage(m_OpenImage.Get());
    for (const auto& label : m_LockTexts) Extension::HideText(label.Get());  // the symbols go with the door
    if (tr::Image* drink = m_DrinkImage.Get()) drink->SetClickable(true);
    // With the door open, the lock must no longer lead to its close-up.
    if (tr::Image* trigger = m_Trigger.Get()) trigger->SetClickable(false);
    // The room draws the cabinet with its own picture, which has to open along with this one.
    if (Mission10* mission = m_Mission.Get()) Extension::Visiable(mission->m_DrinkBoxOpenImage.Get());
}

}  // namespace game
