/*
 * Draws one sprite as a quad: the local rectangle is first shrunk to the sprite's proportions if
 * asked, then its corners are taken to world space.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tr {

void Image::SetNativeSize() {
    if (auto size = NativeSize()) Layout().SetSize(*size);
}

std::optional<Vec2> Image::NativeSize() const {
    if (const SpritePtr& s = ActiveSprite()) return Vec2{float(s->Width()), float(s->Height())};
    return std::nullopt;
}

void Image::Draw(DrawList& list) {
    const SpritePtr& sprite = ActiveSprite();
    Rect r = Layout().LocalRect();
    // The size checks keep the divisions below away from zero.
    if (m_PreserveAspect && sprite && sprite->Width() > 0 && sprite->Height() > 0 && r.w > 0 && r.h > 0) {
        float aspect = float(sprite->Width()) / float(sprite->Height());
        // A 100 by 100 sprite in a 300 by 200 rectangle becomes 200 wide and moves right by 50.
        if (r.w / r.h > aspect) {
            float w = r.h * aspect;
            r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
        } else {
            float h = r.w / aspect;
            r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
        }
    }
    Affine m = Layout().LocalToWorld();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y})};
    // Without a sprite the quad is still added, with a null texture.
    list.AddQuad(sprite ? sprite->texture : nullptr, corners, m_Color);
}

}  // namespace tr
