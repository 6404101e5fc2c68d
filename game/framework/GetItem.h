#pragma once
// A pickup in the room: touching it puts its item into the inventory and changes the pictures and
// touch flags the designer listed (the pickup's own picture fades and stops catching touches).
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "game/windows/ItemInfo.h"

namespace tr {
class Image;
}

namespace game {

class MissionBase;

class GetItem : public tr::Component, public tr::IPointerClickHandler {
public:
    void OnPointerClick(const tr::PointerEvent& e) override;

    std::vector<tr::Ref<tr::Image>> m_HideImages;
    std::vector<tr::Ref<tr::Image>> m_RayCastFalseImages;
    std::vector<tr::Ref<tr::Image>> m_ShowImages;
    std::vector<tr::Ref<tr::Image>> m_RayCastTrueImages;
    std::shared_ptr<ItemInfo> m_ItemInfo;
    tr::Ref<MissionBase> m_Mission;
};

}  // namespace game
