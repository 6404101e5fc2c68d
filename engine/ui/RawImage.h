#pragma once
// A picture element for textures made or changed at run time: its texture stretched over its
// rectangle, tinted by its colour. A "_RendTex" texture on its material is drawn instead (a
// surface that code paints pixel by pixel; the renderer uploads only the changed region).
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace tr {

class RawImage : public Graphic {
public:
    /// Name of the material texture that replaces m_Texture when set.
    static constexpr const char* kRenderTexture = "_RendTex";

    /// The texture shown; a sprite path in prefabs, any texture at run time. Null draws a plain quad.
    std::shared_ptr<Texture> m_Texture;
    /// Properties the drawing reads ("_RendTex").
    Material m_Material;

    /// The own texture (shown while the material has no "_RendTex").
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_Texture = std::move(texture); }
    /// The material; changes show from the next draw.
    Material& GetMaterial() { return m_Material; }
    const Material& GetMaterial() const { return m_Material; }
    /// The texture actually drawn: the material's "_RendTex" when set, else m_Texture.
    std::shared_ptr<Texture> MainTexture() const;
    /// Sets the rectangle's size to the drawn texture's pixel size.
    void SetNativeSize();
    std::optional<Vec2> NativeSize() const override;

    void Draw(DrawList& list) override;
};

}  // namespace tr
