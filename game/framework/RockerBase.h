#pragma once
// A joystick lock: a knob on a grid of cells, dragged one cell up, down, left or right at a time.
// Each move appends the number of the cell reached (row x columns + column, 0 at the top left) to
// the entry; the right entry turns the lamp green and calls Success, a wrong one of the code's
// length blinks the lamp and puts the knob back on its home cell. Sits on the knob's picture, or
// above it (a copy of Prefabs/Common/Joystick) with m_rockerImage naming the knob; only drags that
// start on the knob move it, and a reset key (KeypadKey "Reset") inside calls Btn_Reset.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "game/framework/CodeWheel.h"
#include "game/framework/DragMotion.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class RockerBase : public tr::Component,
                   public tr::IBeginDragHandler,
                   public tr::IDragHandler,
                   public tr::IEndDragHandler,
                   public ICodeInput {
public:
    /// Knob back on its home cell at once, entry emptied, knob clickable; a solved lock stays solved.
    void Btn_Reset();
    /// Drag limits: one cell around the current cell, never off the grid.
    void CalculateMinMax();
    /// Called once when the entry matches, while the knob still slides into its last cell. The base does nothing.
    virtual void Success() {}

    void OnBeginDrag(const tr::PointerEvent& e) override;
    void OnDrag(const tr::PointerEvent& e) override;
    void OnEndDrag(const tr::PointerEvent& e) override;
    /// The reset key of the joystick piece.
    void PressKey(const std::string& key) override;

    /// What is wrong with the lock's scene data (grid, home cell, code), or empty when nothing is.
    std::string DataFault() const override;
    /// The number of the cell at (row, column).
    int CellNumber(int row, int col) const { return row * m_ColCount + col; }

    // Scene data.
    tr::Ref<tr::Image> m_TipLightImage;
    tr::Ref<tr::Image> m_ResetTrigger;
    int m_RowCount = 3;
    int m_ColCount = 3;
    int m_OffsetDis = 100;
    int m_DefaultRowIndex = 1;
    int m_DefaultColIndex = 1;
    std::string m_CorrectKey;
    tr::Ref<tr::Image> m_rockerImage;  // left empty: the picture on this object

    // Set when the knob first runs, and the lock's state.
    tr::Ref<tr::SceneObject> m_trans;
    float m_MinMoveDis = 15;
    int m_MoveSpeed = 100;
    tr::Vec2 m_DefaultPos;
    int m_NowRowIndex = 1;
    int m_NowColIndex = 1;
    tr::Vec2 m_RegionPos;
    tr::Vec2 m_MaxPos;
    tr::Vec2 m_MinPos;
    std::string m_myKey;
    bool m_IsOver = false;

protected:
    void Start() override;
    /// A drag cut off by the lock closing puts the knob back on its cell, ready for the next opening.
    void OnDisable() override;

private:
    // True when the lock's data was refused at start: it then ignores every touch.
    bool Broken() const { return !m_started || !m_fault.empty(); }
    void SetKnobClickable(bool on);
    tr::Vec2 KnobPos() const;
    // Slides the knob to a cell centre; it takes presses again at the end unless solved.
    void SlideTo(tr::Vec2 target, float seconds);

    bool m_started = false;
    bool m_dragging = false;  // this gesture began on the knob
    std::string m_fault;
    DragMotion m_motion;
};

}  // namespace game
