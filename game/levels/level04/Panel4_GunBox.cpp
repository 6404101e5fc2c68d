/*
 * Hands the gun to the bag once, then clears it from both the close-up and the room.
 */
#include "game/levels/level04/Panel4_GunBox.h"

#include "engine/ui/Image.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel4_GunBox::Btn_GetGun() {
    Mission4* mission = m_Mission.Get();
    if (m_gunTaken || !mission || !mission->m_Bag) return;
    // Set only after the bag is known to exist, so an early touch does not lose the gun.
    m_gunTaken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level04::kGun, m_GunSprite, ItemType::Combi, m_GunSpriteBig));
    Extension::HideImage(m_GunImage.Get(), false);
    Extension::InVisiable(mission->m_GunImage.Get());  // the room's box is empty now
}

}  // namespace game
