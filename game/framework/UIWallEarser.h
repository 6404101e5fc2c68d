#pragma once
// A wall that only the brush rubs clean: presses count while "Brush" is selected in the
// inventory, and the brush is used up once the wall is clean.
#include "engine/scene/Object.h"
#include "game/framework/UIDETB.h"

namespace game {

class MissionBase;

class UIWallEarser : public UIDETB {
public:
    void OnPointerDown(const tr::PointerEvent& e) override;
    void Complete() override;

    tr::Ref<MissionBase> m_mission;
};

}  // namespace game
