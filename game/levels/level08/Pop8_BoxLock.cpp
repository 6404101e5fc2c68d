/*
 * Copies each turned wheel's symbol to the globe's box and, once the lock is solved, shows the
 * open box and key there and in the room. Btn_GetKey then moves the key to the bag, or leaves it
 * in place if there is no bag.
 */
#include "game/levels/level08/Pop8_BoxLock.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop8_BoxLock::Btn_ItemClick(int index) {
    // The base class handles the touch first, so the label is copied from the wheel's new symbol
    // and not its old one.
    SPMBase::Btn_ItemClick(index);
    MirrorSymbol(m_Texts, index);
}

std::string Pop8_BoxLock::DataFault() const { return MirrorFault(m_Texts, "m_Texts"); }

void Pop8_BoxLock::Success() {
    Extension::ShowImage(m_BoxOpenImage.Get());
    Extension::ShowImage(m_KeyImage.Get(), true);
    if (Mission8* mission = m_Mission.Get()) Extension::Visiable(mission->m_GlobeBoxOpenImage.Get());
    if (tr::Image* trigger = m_BoxTrigger.Get()) trigger->SetClickable(false);
}

void Pop8_BoxLock::Btn_GetKey() {
    Mission8* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level08::kKey, m_KeySprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_KeyImage.Get(), false);
}

}  // namespace game
