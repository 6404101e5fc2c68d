/*
 * Puts the clue card in the bag as a Tip item, with a big picture besides its icon, then hides it
 * on the table; without a bag the card stays where it is.
 */
#include "game/levels/level08/Panel8_RoundTable.h"

#include "engine/ui/Image.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel8_RoundTable::Btn_GetBoxTip() {
    Mission8* mission = m_Missoin.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level08::kTip, m_BoxTipSprite, ItemType::Tip, m_BoxTipSpriteBig));
    Extension::HideImage(m_BoxTipImage.Get(), false);
}

}  // namespace game
