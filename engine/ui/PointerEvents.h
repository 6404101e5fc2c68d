#pragma once
// Pointer events delivered to components under the primary pointer. A component takes an event
// by deriving from the matching handler interface; the event goes to the first object, from the
// touched graphic upwards, that has a component taking it. A click reaches every component of that
// object that takes clicks, in component order; the other events reach the first one.
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace tr {

class SceneObject;

struct PointerEvent {
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event of this gesture, screen pixels
    Ref<SceneObject> pressTarget;  // the graphic's object that the press hit
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace tr
