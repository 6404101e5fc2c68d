#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tr {

std::shared_ptr<Texture> RawImage::MainTexture() const {
    if (auto rendered = m_Material.GetTexture(kRenderTexture)) return rendered;
    return m_Texture;
}

void RawImage::SetNativeSize() {
    if (auto t = MainTexture()) Layout().SetSize({float(t->Width()), float(t->Height())});
}

void RawImage::Draw(DrawList& list) {
    Rect r = Layout().LocalRect();
    Affine m = Layout().LocalToWorld();
    Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
                       m.Apply({r.x + r.w, r.y})};
    list.AddQuad(MainTexture(), corners, m_Color);
}

}  // namespace tr
