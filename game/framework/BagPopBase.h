#pragma once
// A popup that an inventory item opens. Its close action hands the item back to the inventory:
// used up (m_IsDelete) it leaves the bag, otherwise it is only deselected.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace game {

class MissionBase;

class BagPopBase : public PopBase {
public:
    using PopBase::Open;
    /// Opened by the inventory for the item of that name.
    void Open(MissionBase* mission, const std::string& itemName);
    /// The close action: hides the popup, then removes or deselects its item.
    virtual void BagClose();

    std::string m_BagItemName;
    tr::Ref<MissionBase> m_MissionBase;
    /// Set when the item was used up inside the popup: closing then removes it from the bag.
    bool m_IsDelete = false;

protected:
    /// Takes the item out of the inventory.
    void RemoveFromBag();
};

}  // namespace game
