#pragma once
// Level 8, the chart room: lamps that flare up at random moments, a round table whose box opens on
// a dial, a square table whose drawer holds the chart's missing piece, a chart of three turning
// plates, a globe whose box holds the door key, and a pile of notes.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission8 : public MissionBase {
public:
    tr::Ref<tr::Image> m_BoxOpenImage, m_PuzzleImage, m_GlobeBoxOpenImage;
    std::vector<tr::Ref<tr::Image>> m_LightImages;

protected:
    void Start() override;

private:
    /// Each second, one chance in five that every lamp flares up white and dies away over a second.
    tr::Routine Flicker();
};

}  // namespace game
