#pragma once
// Base of everything drawn on the canvas: a colour (its alpha fades the element) and the
// clickable flag that decides whether the element catches touches.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tr {

class DrawList;

class Graphic : public Component {
public:
    Color m_Color{1, 1, 1, 1};
    /// Catches touches when true; an unclickable graphic starts no press, click or drag.
    bool m_RaycastTarget = true;

    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }
    bool Clickable() const { return m_RaycastTarget; }
    void SetClickable(bool on) { m_RaycastTarget = on; }

    /// Adds this element's quads to the frame's draw list.
    virtual void Draw(DrawList& /*list*/) {}
    /// True when the world point lies on the element (its rectangle by default).
    virtual bool HitTest(Vec2 world) const;
    /// Pixel size of the picture it draws, when it draws one (a prefab object without a size takes it).
    virtual std::optional<Vec2> NativeSize() const { return std::nullopt; }
};

}  // namespace tr
