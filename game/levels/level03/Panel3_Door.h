#pragma once
// The door held by two chains over gears: five pulls in the right order open it; after five wrong
// ones both chains wind back and the count starts again. The open door leads out of the room.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission3;
class PlayFrameBySprites;

class Panel3_Door : public PanelBase {
public:
    /// Pulls chain 0 (left) or 1 (right).
    void Btn_ChainClick(int index);
    void Btn_DoorClick();
    /// A pull order that is not five pulls of "0" and "1".
    std::string DataFault() const override;

    /// Each pull lengthens a chain by this much, in this many seconds; it winds back at that pace.
    static constexpr float kPullLength = 24;
    static constexpr float kPullSeconds = 0.2f;

    std::array<tr::Ref<tr::Image>, 2> m_ChainImages;
    std::array<tr::Ref<PlayFrameBySprites>, 2> m_GearAnims;
    tr::Ref<tr::Image> m_DoorOpenImage;
    tr::Ref<Mission3> m_Mission;
    std::string m_correctKey;

    const std::string& Entry() const { return m_myKey; }
    bool IsOpen() const { return m_isOpen; }
    /// The chain's length at rest, read when the panel first ran.
    float RestLength(int index) const { return m_restSize[index].y; }

protected:
    void Start() override;

private:
    bool Ready() const;
    // Lengthens (or winds back) chain i to `length`, its gear turning until it gets there.
    void Wind(int i, float length, float seconds);
    void WindBack(int i);

    std::array<tr::Ref<tr::SceneObject>, 2> m_ChainTrans;
    std::array<tr::Vec2, 2> m_restSize{};
    std::string m_myKey;
    int m_nowIndex = 0;
    bool m_isOpen = false;
};

}  // namespace game
