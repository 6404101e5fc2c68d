#pragma once
// Named float and texture properties a graphic reads when it draws: a raw image takes "_RendTex"
// as the picture to show, a particle emitter takes "_MinX".."_MaxY" as its clip rectangle.
// Prefab form: {"floats": {"_MinX": -300}, "textures": {"_MainTex": "Sprites/..."}}.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ValueSchema.h"
#include "engine/render/Texture.h"

namespace tr {

class LoadContext;

class Material {
public:
    /// Sets (or adds) a float property.
    void SetFloat(std::string_view name, float value);
    /// The float property, or the fallback when the material has none of that name.
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    /// Sets a texture property; a null texture removes it.
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The texture property, or null.
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasTexture(std::string_view name) const;
    /// Removes every property.
    void Clear();

    /// Every property by name, in name order.
    const std::map<std::string, float, std::less<>>& Floats() const { return m_floats; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const { return m_textures; }

private:
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

/// Reads a texture from a sprite path (null clears it); an unknown sprite is logged.
void ReadValue(const nlohmann::json& j, std::shared_ptr<Texture>& out, LoadContext& ctx);
/// Reads a material from {"floats": {...}, "textures": {...}}; a bad entry is logged and skipped.
void ReadValue(const nlohmann::json& j, Material& out, LoadContext& ctx);
/// Schema kinds and prefab forms of the two (a texture is written back as nothing: it keeps no path).
Json SchemaOf(Tag<std::shared_ptr<Texture>>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<Material>, const ClassRegistry&, bool allowEmpty);
Json ToJson(const std::shared_ptr<Texture>& value, const ClassRegistry&);
Json ToJson(const Material& value, const ClassRegistry&);

}  // namespace tr
