#pragma once
// Lets the player drag an element with a finger inside a rectangle of allowed anchored positions.
// The element keeps the spot where the finger took it, slides along an edge of the rectangle when
// the finger leaves it, and stays where it is when the drag ends.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEvents.h"

namespace tr {
class Canvas;
class SceneObject;
}  // namespace tr

namespace game {

class DragBase : public tr::Component, public tr::IBeginDragHandler, public tr::IDragHandler {
public:
    /// Drag begin: records the grab offset from where the press started.
    void OnBeginDrag(const tr::PointerEvent& e) override;
    /// Drag move: follows the finger, clamped to [m_Min, m_Max] on each axis on its own.
    void OnDrag(const tr::PointerEvent& e) override;

    const tr::Vec2& Offset() const { return m_offset; }

    // Scene data: largest and smallest anchored position allowed, per axis.
    tr::Vec2 m_Max{0, 0};
    tr::Vec2 m_Min{0, 0};

protected:
    void Start() override { Ready(); }
    /// Fills the element's and its parent's layout nodes and the overlay canvas; false (logged)
    /// when the scene data leaves nothing to drag.
    virtual bool FirstRun();
    /// Moves the element to the pointer's current point plus the offset, clamped.
    virtual void DragMove(const tr::PointerEvent& e);
    /// Sets the grab offset.
    virtual void DragBegin(const tr::PointerEvent& e);
    /// The camera that converts screen points, read at each use so a resized window converts right.
    tr::Camera GetCamera() const;
    /// True when first run found what dragging needs; runs it once, also when a drag comes first.
    bool Ready();

    tr::Ref<tr::SceneObject> m_trans;
    tr::Ref<tr::SceneObject> m_parent;
    tr::Ref<tr::Canvas> m_camera;  // the canvas whose camera converts screen points
    tr::Vec2 m_offset{0, 0};
    bool m_firstRunDone = false;
    bool m_ready = false;
};

}  // namespace game
