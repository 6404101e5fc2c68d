#pragma once
// The chart on the round table: the missing piece laid into its board brings the colours back and
// frees its three round plates; each touch turns a plate 30 degrees clockwise, and once all three
// stand upright the plates stay put.
#include <array>
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission8;
class Panel8_RoundTable;

class Pop8_Puzzle : public PopBase {
public:
    void Btn_SetPuzzle();
    /// Turns plate `index` (0 ... 2) one step clockwise.
    void Btn_RotatePlate(int index);
    /// Each plate must stand at its starting turn: turned clockwise 30 degrees per step from upright.
    std::string DataFault() const override;
    /// Each plate's turn, 0 (upright) ... 11, in steps of 30 degrees clockwise.
    const std::array<int, 3>& Turns() const { return m_mykey; }

    std::array<tr::Ref<tr::Image>, 3> m_PlateImages;
    tr::Ref<tr::Image> m_PuzzleImage;
    tr::Ref<tr::Image> m_PieceImage;  // the piece as laid into the board; starts transparent
    tr::Ref<Panel8_RoundTable> m_PanelRoundTable;
    tr::Ref<Mission8> m_Mission;

protected:
    void Start() override;

private:
    void FillPlates();

    std::array<tr::Ref<tr::SceneObject>, 3> m_PlateTrans;
    std::string m_key = "000";
    std::array<int, 3> m_mykey{3, 7, 10};
};

}  // namespace game
