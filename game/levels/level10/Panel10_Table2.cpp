/*
 * Handles two independent chains on one table: the box is broken and then yields the lighter, and
 * the dish collects three foods and is then taken as one item. The dish click changes meaning when
 * m_index reaches 3. The mission's room pictures follow the box and the dish at once, without a
 * fade.
 */
#include "game/levels/level10/Panel10_Table2.h"

#include "engine/ui/Image.h"
#include "game/levels/level10/HammerBlow.h"
#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel10_Table2::Btn_BrokenBox() {
    Mission10* mission = m_Mission.Get();
    // The order matters: StrikeWithHammer is reached only for an unbroken box, and its refusal
    // leaves all state untouched.
    if (m_broken || !mission || !StrikeWithHammer(*mission)) return;
    m_broken = true;
    Extension::ShowImage(m_BoxBrokenImage.Get(), false);
    Extension::ShowImage(m_LighterImage.Get(), true);
    Extension::Visiable(mission->m_BoxBrokenImage.Get());
}

void Panel10_Table2::Btn_GetLigher() {
    Mission10* mission = m_Mission.Get();
    if (!m_broken || m_lighterTaken || !mission || !mission->m_Bag) return;
    m_lighterTaken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level10::kLighter, m_LighterSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_LighterImage.Get(), false);
}

void Panel10_Table2::Btn_DishClick() {
    Mission10* mission = m_Mission.Get();
    if (m_dishTaken || !mission || !mission->m_Bag) return;
    Window_Bag& bag = *mission->m_Bag;
    // With m_index at 2, placing the third food raises it to 3 and returns; the dish itself is
    // taken only by the next click.
    if (m_index < 3) {
        // Each food has its place on the dish, here and in the room.
        struct Food {
            const std::string& name;
            tr::Image* panel;
            tr::Image* room;
        };
        const Food foods[] = {{level10::kPeanut, m_PeanutImage.Get(), mission->m_PeanutImage.Get()},
                              {level10::kDrink, m_DrinkImage.Get(), mission->m_DrinkImage.Get()},
                              {level10::kChicken, m_ChickenImage.Get(), mission->m_ChickenImage.Get()}};
        for (const Food& food : foods) {
            // The selected bag item decides which food is placed; if none of the three is
            // selected, the click changes nothing.
            if (!bag.IsSelect(food.name)) continue;
            Extension::ShowImage(food.panel);
            Extension::Visiable(food.room);
            ++m_index;
            bag.UseItem(true);
            return;
        }
        return;
    }
    // Full: the dish is carried off whole.
    m_dishTaken = true;
    bag.GetItem(std::make_shared<ItemInfo>(level10::kDish, m_DishSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_DishImage.Get(), false);
    // The one-argument HideImage also stops a food picture without a touch handler from catching
    // touches, so an invisible food does not block what lies under it.
    for (tr::Image* food : {m_ChickenImage.Get(), m_PeanutImage.Get(), m_DrinkImage.Get()}) Extension::HideImage(food);
    for (tr::Image* shown : {mission->m_PeanutImage.Get(), mission->m_DrinkImage.Get(), mission->m_ChickenImage.Get(), mission->m_DishImage.Get()})
        Extension::InVisiable(shown);
}

}  // namespace game
