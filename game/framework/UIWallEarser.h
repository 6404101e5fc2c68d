#pragma once
// A wall that only one item rubs clean (level 1's brush): presses count while that item is
// selected in the inventory, and it is used up once the wall is clean.
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/UIDETB.h"

namespace game {

class MissionBase;

class UIWallEarser : public UIDETB {
public:
    void OnPointerDown(const tr::PointerEvent& e) override;
    void Complete() override;

    std::string m_ItemName;  // the item that rubs, e.g. "Brush"
    tr::Ref<MissionBase> m_mission;
};

}  // namespace game
