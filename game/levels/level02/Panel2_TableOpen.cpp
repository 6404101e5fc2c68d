/*
 * Puts the key in the bag, then hides it in this view together with the room's key pictures;
 * without the level script or its bag, everything stays as it is.
 */
#include "game/levels/level02/Panel2_TableOpen.h"

#include "engine/ui/Image.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel2_TableOpen::Btn_GetKey() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level02::kKey, m_KeySprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_KeysImage.Get(), false);
    HideAll(mission->m_KeyImages);
}

}  // namespace game
