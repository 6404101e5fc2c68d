/*
 * Breaks the guitar open and hands out the cotton. Break, called by the string popup, shows the
 * cotton as touchable, which lets Btn_GetCotton follow.
 */
#include "game/levels/level04/Pop4_Guitar.h"

#include "engine/ui/Image.h"
#include "game/levels/level04/Level04Items.h"
#include "game/levels/level04/Mission4.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop4_Guitar::Break() {
    Extension::ShowImage(m_BrokenImage.Get(), false);
    Extension::ShowImage(m_CottonImage.Get(), true);
    if (tr::Image* strings = m_StringsTrigger.Get()) strings->SetClickable(false);
    if (Mission4* mission = m_Mission.Get()) Extension::ShowImage(mission->m_GuitarBrokenImage.Get());  // the room's guitar too
}

void Pop4_Guitar::Btn_GetCotton() {
    Mission4* mission = m_Mission.Get();
    if (m_cottonTaken || !mission || !mission->m_Bag) return;
    // Follows the bag check, so a touch without a bag leaves the cotton to be taken later.
    m_cottonTaken = true;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level04::kCotton, m_CottonSprite, ItemType::Combi, nullptr));
    Extension::HideImage(m_CottonImage.Get(), false);
}

}  // namespace game
