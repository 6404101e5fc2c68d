/*
 * Turns drags of a knob into a string of cell numbers and compares it with the code after each
 * completed move. Until Start has run and found no fault, drags and resets do nothing. OnBeginDrag
 * decides whether the gesture counts, OnDrag moves the knob within the limits, and OnEndDrag
 * settles it, updates cell and entry and picks success or reset. m_RegionPos is the centre of the
 * current cell, and CalculateMinMax must run again whenever it or the row and column change.
 */
#include "game/framework/RockerBase.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

// Whether `code` splits into decimal cell numbers below `cells` (no leading zeros); with `home`
// set, also whether each is a neighbour of the one before, starting from the home cell.
bool CodeSplits(const std::string& code, int rows, int cols, int home, bool stepwise) {
    // Digits can split in several ways once the grid has more than 10 cells: with 12 cells "11" is
    // cell 1 twice or cell 11. So each prefix keeps the set of cells it can end on, and the code
    // passes if that set is not empty for the whole string.
    const int cells = rows * cols;
    const std::size_t n = code.size();
    // reach[i][c]: the first i characters can be entered, ending on cell c.
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(cells, false));
    if (stepwise)
        reach[0][home] = true;
    else
        std::fill(reach[0].begin(), reach[0].end(), true);
    for (std::size_t i = 0; i < n; ++i) {
        bool any = std::find(reach[i].begin(), reach[i].end(), true) != reach[i].end();
        if (!any) continue;
        int number = 0;
        for (std::size_t j = i; j < n; ++j) {
            if (code[j] < '0' || code[j] > '9') break;
            if (j > i && code[i] == '0') break;
            number = number * 10 + (code[j] - '0');
            // Further digits cannot make the number smaller, so the search stops here, which also
            // keeps it from overflowing.
            if (number >= cells) break;
            for (int from = 0; from < cells; ++from) {
                if (!reach[i][from]) continue;
                int dr = std::abs(from / cols - number / cols), dc = std::abs(from % cols - number % cols);
                if (!stepwise || dr + dc == 1) reach[j + 1][number] = true;
            }
        }
    }
    return std::find(reach[n].begin(), reach[n].end(), true) != reach[n].end();
}

}  // namespace

std::string RockerBase::DataFault() const {
    if (!m_TipLightImage) return "it has no lamp (m_TipLightImage)";
    if (m_RowCount < 1 || m_ColCount < 1)
        return "its grid of " + std::to_string(m_RowCount) + " x " + std::to_string(m_ColCount) + " cells has no cell";
    if (m_OffsetDis <= 0) return "its cell distance m_OffsetDis is " + std::to_string(m_OffsetDis) + ", not above 0";
    if (m_DefaultRowIndex < 0 || m_DefaultRowIndex >= m_RowCount || m_DefaultColIndex < 0 || m_DefaultColIndex >= m_ColCount)
        return "its home cell (row " + std::to_string(m_DefaultRowIndex) + ", column " + std::to_string(m_DefaultColIndex) +
               ") is off its " + std::to_string(m_RowCount) + " x " + std::to_string(m_ColCount) + " grid";
    if (m_CorrectKey.empty()) return "no code is set";
    // The looser test comes first so that the message tells a cell off the grid from a path that
    // skips cells. The checks above ensure a column count to divide by and a home cell that is a
    // valid index.
    if (!CodeSplits(m_CorrectKey, m_RowCount, m_ColCount, 0, false))
        return "its code \"" + m_CorrectKey + "\" names a cell its " + std::to_string(m_RowCount) + " x " +
               std::to_string(m_ColCount) + " grid does not have";
    if (!CodeSplits(m_CorrectKey, m_RowCount, m_ColCount, CellNumber(m_DefaultRowIndex, m_DefaultColIndex), true))
        return "its code \"" + m_CorrectKey + "\" cannot be entered one neighbouring cell at a time from the home cell";
    return {};
}

void RockerBase::Start() {
    if (!m_rockerImage) m_rockerImage = Owner().GetComponent<tr::Image>();
    m_trans = m_rockerImage ? &m_rockerImage->Owner() : nullptr;
    if (m_trans) m_DefaultPos = m_trans->Layout().anchoredPosition;
    // Slide time is distance over this speed, so a whole cell takes one second at any cell
    // distance.
    m_MoveSpeed = m_OffsetDis;
    m_MinMoveDis = static_cast<float>(m_OffsetDis * 0.15);  // in double: 15 for 100, not a hair above
    m_fault = m_rockerImage ? DataFault() : "the knob's object has no picture";
    // Must be set before Btn_Reset, which returns at once while Broken() is true.
    m_started = true;
    if (!m_fault.empty()) return tr::Log::Error("RockerBase \"" + Owner().Name() + "\": " + m_fault + "; the joystick does nothing");
    Btn_Reset();
}

void RockerBase::OnDisable() {
    tr::SceneObject* knob = m_trans.Get();
    // Clearing the flag makes a later OnEndDrag of this gesture return early, so the cut-off move
    // adds nothing to the entry.
    if (Broken() || !knob || !std::exchange(m_dragging, false)) return;
    tr::tween::KillAll(*knob);
    knob->Layout().anchoredPosition = m_RegionPos;
    SetKnobClickable(!m_IsOver);
}

void RockerBase::SetKnobClickable(bool on) {
    if (tr::Image* knob = m_rockerImage.Get()) knob->SetClickable(on);
}

tr::Vec2 RockerBase::KnobPos() const {
    const tr::SceneObject* knob = m_trans.Get();
    return knob ? knob->Layout().anchoredPosition : m_RegionPos;
}

void RockerBase::Btn_Reset() {
    tr::SceneObject* knob = m_trans.Get();
    if (Broken() || !knob) return;
    // A slide still running would carry the knob away from home again.
    tr::tween::KillAll(*knob);
    SetKnobClickable(true);
    m_NowRowIndex = m_DefaultRowIndex;
    m_NowColIndex = m_DefaultColIndex;
    knob->Layout().anchoredPosition = m_DefaultPos;
    m_RegionPos = m_DefaultPos;
    m_myKey.clear();
    CalculateMinMax();
}

void RockerBase::CalculateMinMax() {
    const float step = static_cast<float>(m_OffsetDis);
    // Both limits start at the cell's centre, so a side with no neighbour leaves no room. With a
    // step of 100 and the centre at x 0 in the last of three columns, x may run from -100 to 0.
    m_MinPos = m_MaxPos = m_RegionPos;
    if (m_NowColIndex < m_ColCount - 1) m_MaxPos.x = m_RegionPos.x + step;
    if (m_NowColIndex > 0) m_MinPos.x = m_RegionPos.x - step;
    if (m_NowRowIndex < m_RowCount - 1) m_MinPos.y = m_RegionPos.y - step;  // rows count downwards
    if (m_NowRowIndex > 0) m_MaxPos.y = m_RegionPos.y + step;
}

void RockerBase::PressKey(const std::string& key) {
    if (key != "Reset") return tr::Log::Error("RockerBase \"" + Owner().Name() + "\": a joystick has no key \"" + key + "\"");
    Btn_Reset();
}

void RockerBase::OnBeginDrag(const tr::PointerEvent& e) {
    m_dragging = IsWithin(e.pressTarget.Get(), m_trans.Get());
    m_motion.Begin();
}

void RockerBase::OnDrag(const tr::PointerEvent& e) {
    tr::SceneObject* knob = m_trans.Get();
    if (Broken() || !knob || !m_dragging) return;
    SetKnobClickable(false);  // no new press until it has settled; this drag goes on
    tr::Vec2 d;
    if (!m_motion.StepInParent(*knob, e, d)) return;
    tr::Vec2 pos = KnobPos();
    tr::Vec2 offset = pos - m_RegionPos;
    // One axis at a time; the other can be taken only near the cell's centre.
    if (std::abs(d.x) > std::abs(d.y)) {
        // Each drag step puts the other axis back on the centre line, so a shift lies on one axis.
        // With a threshold of 15, a knob 40 up refuses a sideways step, while one 10 up takes it
        // and loses the 10.
        if (std::abs(offset.y) - std::abs(offset.x) > m_MinMoveDis) return;
        knob->Layout().anchoredPosition = {std::clamp(pos.x + d.x, m_MinPos.x, m_MaxPos.x), m_RegionPos.y};
    } else {
        if (std::abs(offset.x) - std::abs(offset.y) > m_MinMoveDis) return;
        knob->Layout().anchoredPosition = {m_RegionPos.x, std::clamp(pos.y + d.y, m_MinPos.y, m_MaxPos.y)};
    }
}

void RockerBase::SlideTo(tr::Vec2 target, float seconds) {
    tr::SceneObject* knob = m_trans.Get();
    if (!knob) return;
    // m_IsOver is read when the slide ends, because OnEndDrag starts the winning move's slide
    // before it sets the flag.
    tr::tween::MoveAnchored(knob, target, seconds).OnComplete(tr::IfAlive(this, [](RockerBase& lock) {
        if (!lock.m_IsOver) lock.SetKnobClickable(true);
    }));
}

void RockerBase::OnEndDrag(const tr::PointerEvent&) {
    if (Broken() || !m_trans || !std::exchange(m_dragging, false)) return;
    const float step = static_cast<float>(m_OffsetDis);
    const float speed = static_cast<float>(m_MoveSpeed);
    tr::Vec2 offset = KnobPos() - m_RegionPos;
    float along = 0;  // the displacement along the move's axis
    if (std::abs(offset.x) > std::abs(offset.y)) {
        along = std::abs(offset.x);
        // Under 15 percent of a cell counts as no move: the knob slides back and the entry stays
        // as it is.
        if (along < m_MinMoveDis) return SlideTo(m_RegionPos, along / speed);
        int dir = offset.x > 0 ? 1 : -1;
        m_NowColIndex += dir;
        m_RegionPos.x += dir * step;
    } else {
        along = std::abs(offset.y);  // equal displacements count as vertical
        if (along < m_MinMoveDis) return SlideTo(m_RegionPos, along / speed);
        int dir = offset.y > 0 ? 1 : -1;
        m_NowRowIndex -= dir;  // up is a row nearer the top
        m_RegionPos.y += dir * step;
    }
    m_myKey += std::to_string(CellNumber(m_NowRowIndex, m_NowColIndex));
    CalculateMinMax();
    // What is left of the step sets the time: released 60 along a step of 100, the knob needs 0.4
    // seconds more.
    SlideTo(m_RegionPos, std::max(0.0f, step - along) / speed);

    if (m_myKey == m_CorrectKey) {
        if (tr::Image* lamp = m_TipLightImage.Get()) lamp->SetColor({0, 1, 0, 1});
        if (tr::Image* reset = m_ResetTrigger.Get()) reset->SetClickable(false);
        m_IsOver = true;
        Success();
    } else if (m_myKey.size() >= m_CorrectKey.size()) {
        // Lengths count characters, not moves, so the entry can jump past the code's length. On a
        // grid of 4 x 5 with home 13 and code "14", moving to 8 and back gives "813".
        if (tr::Image* lamp = m_TipLightImage.Get())
            tr::tween::BlendColorTo(lamp, {1, 1, 1, 0}, 0.1f).SetLoops(4, tr::LoopType::Yoyo);
        Btn_Reset();
    }
}

}  // namespace game
