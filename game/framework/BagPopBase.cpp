/*
 * Carries a bag item's popup from opening to closing. Open stores the item and mission, then puts
 * a close action on UIRoot's pop stack. That action runs BagClose, where m_IsDelete decides
 * between deleting the item and reporting the close to the bag, and then hides the backdrop.
 */
#include "game/framework/BagPopBase.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/MissionBase.h"
#include "game/shell/UIRoot.h"
#include "game/windows/Window_Bag.h"

namespace game {

void BagPopBase::Open(MissionBase* mission, const std::string& itemName) {
    // Stored ahead of the early return, so a popup that is already showing acts on the item
    // selected last when it closes.
    m_BagItemName = itemName;
    m_MissionBase = mission;
    // Selected again while it shows: it is already on the pop stack, with one close action.
    if (Owner().ActiveSelf() && UIRoot::Instance && UIRoot::Instance->IsPopOpen(m_popEntry)) return;
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    ShowBackdrop();
    if (UIRoot::Instance)
        m_popEntry = UIRoot::Instance->OpenPop(tr::IfAlive(this, [](BagPopBase& p) {
            p.BagClose();
            p.HideBackdrop();
        }));
}

void BagPopBase::BagClose() {
    Owner().SetActive(false);
    MissionBase* mission = m_MissionBase.Get();
    if (!mission || !mission->m_Bag) return;
    if (m_IsDelete)
        RemoveFromBag();
    else
        mission->m_Bag->BagPopClose(m_BagItemName);
}

void BagPopBase::RemoveFromBag() {
    MissionBase* mission = m_MissionBase.Get();
    if (mission && mission->m_Bag) mission->m_Bag->DeleteItem(m_BagItemName);
}

}  // namespace game
