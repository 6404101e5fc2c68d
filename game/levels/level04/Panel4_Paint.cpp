/*
 * Hands the bullet behind the canvas to the bag once and fades its picture out.
 */
#include "game/levels/level04/Panel4_Paint.h"

#include "engine/ui/Image.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel4_Paint::Btn_GetBullet() {
    Mission4* mission = m_Mission.Get();
    if (m_bulletTaken || !mission || !mission->m_Bag) return;
    // Guards against a second bullet from touches that arrive while the picture fades.
    m_bulletTaken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level04::kBullet, m_BulletSprite, ItemType::Combi, nullptr));
    Extension::HideImage(m_BulletImage.Get(), false);
}

}  // namespace game
