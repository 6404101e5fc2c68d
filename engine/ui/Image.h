#pragma once
// A picture element: a sprite stretched over its rectangle, tinted by its colour.
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace tr {

class Image : public Graphic {
public:
    SpritePtr m_Sprite;
    /// Shown instead of m_Sprite while set (frame animations).
    SpritePtr m_OverrideSprite;
    /// Keeps the sprite's proportions inside the rectangle (centred) when true.
    bool m_PreserveAspect = false;

    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr s) { m_Sprite = std::move(s); }
    /// The sprite actually drawn.
    const SpritePtr& ActiveSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    /// Sets the rectangle's size to the sprite's pixel size.
    void SetNativeSize();
    std::optional<Vec2> NativeSize() const override;

    void Draw(DrawList& list) override;
};

}  // namespace tr
