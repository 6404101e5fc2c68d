/*
 * Chooses the material's texture over the element's own and draws it as one tinted quad. Sizing
 * goes through the same choice, so the native size matches what is shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tr {

std::shared_ptr<Texture> RawImage::MainTexture() const {
    if (auto rendered = m_Material.GetTexture(kRenderTexture)) return rendered;
    return m_Texture;
}

void RawImage::SetNativeSize() {
    // With no texture there is no size to take, and the rectangle keeps its own.
    if (auto size = NativeSize()) Layout().SetSize(*size);
}

std::optional<Vec2> RawImage::NativeSize() const {
    if (auto t = MainTexture()) return Vec2{float(t->Width()), float(t->Height())};
    return std::nullopt;
}

void RawImage::Draw(DrawList& list) {
    Rect r = Layout().LocalRect();
    Affine m = Layout().LocalToWorld();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y})};
    list.AddQuad(MainTexture(), corners, m_Color);
}

}  // namespace tr
