/*
 * Moves the doll and the knife from the bed into the bag and removes both the close-up and the
 * room picture of each. A picture that no longer takes touches counts as taken, which stops a
 * second copy from reaching the bag.
 */
#include "game/levels/level07/Panel7_Bed.h"

#include "engine/ui/Image.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/shell/Extension.h"

namespace game {

void Panel7_Bed::Btn_GetDoll() {
    Mission7* mission = m_Mission.Get();
    tr::Image* doll = m_DollImage.Get();
    if (!mission || !doll || !doll->Clickable()) return;  // taken already
    mission->Take(level07::kDoll, m_DollSprite, ItemType::BagPop);
    Extension::HideImage(doll, false);
    Extension::InVisiable(mission->m_DollImage.Get());
}

void Panel7_Bed::Btn_GetKnife() {
    Mission7* mission = m_Mission.Get();
    tr::Image* knife = m_KnifeImage.Get();
    if (!mission || !knife || !knife->Clickable()) return;
    mission->Take(level07::kKnife, m_KnifeSprite);
    Extension::HideImage(knife, false);
    Extension::InVisiable(mission->m_KnifeImage.Get());
}

}  // namespace game
