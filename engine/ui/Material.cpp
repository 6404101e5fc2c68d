/*
 * Stores named floats and textures in two ordered maps and converts them from and to JSON. Reading
 * replaces the whole material; a bad entry is reported through the load context while the good
 * ones around it are kept. Writing gives back the floats only.
 */
#include "engine/ui/Material.h"

#include "engine/assets/FieldCodec.h"

namespace tr {

void Material::SetFloat(std::string_view name, float value) {
    // The map's std::less<> comparator lets find take the string_view directly; a std::string is
    // built only for a new name.
    auto it = m_floats.find(name);
    if (it != m_floats.end())
        it->second = value;
    else
        m_floats.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = m_floats.find(name);
    return it != m_floats.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view name) const { return m_floats.find(name) != m_floats.end(); }

// No null is ever stored, so HasTexture being true means GetTexture returns a texture.
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    auto it = m_textures.find(name);
    if (!texture) {
        if (it != m_textures.end()) m_textures.erase(it);
    } else if (it != m_textures.end()) {
        it->second = std::move(texture);
    } else {
        m_textures.emplace(std::string(name), std::move(texture));
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it != m_textures.end() ? it->second : nullptr;
}

bool Material::HasTexture(std::string_view name) const { return m_textures.find(name) != m_textures.end(); }

void Material::Clear() {
    m_floats.clear();
    m_textures.clear();
}

// Goes through the sprite reader and keeps only the texture. The path is dropped here, which is
// why ToJson has none to write.
void ReadValue(const nlohmann::json& j, std::shared_ptr<Texture>& out, LoadContext& ctx) {
    SpritePtr sprite;
    ReadValue(j, sprite, ctx);
    out = sprite ? sprite->texture : nullptr;
}

void ReadValue(const nlohmann::json& j, Material& out, LoadContext& ctx) {
    if (j.is_null()) {
        out.Clear();
        return;
    }
    // Unlike null, which clears, a value of the wrong type leaves the material as it was.
    if (!j.is_object()) {
        ctx.Error("expected a material {\"floats\": {...}, \"textures\": {...}}");
        return;
    }
    // Cleared only once the value is known to be an object; old properties are not merged with the
    // new ones.
    out.Clear();
    for (auto& [key, value] : j.items()) {
        FieldScope scope(ctx, key);
        if (key != "floats" && key != "textures") {
            ctx.Error("unknown key of a material");
            continue;
        }
        if (!value.is_object()) {
            ctx.Error("expected an object of named values");
            continue;
        }
        for (auto& [name, v] : value.items()) {
            FieldScope inner(ctx, name);
            if (key == "floats") {
                // FloatNumber can fail on a number too, so the message is picked by a second test.
                if (float f = 0; FloatNumber(v, f))
                    out.SetFloat(name, f);
                else
                    ctx.Error(v.is_number() ? "number out of range" : "expected a number");
            } else {
                std::shared_ptr<Texture> texture;
                ReadValue(v, texture, ctx);
                // A path that yields no texture leaves no entry under that name.
                out.SetTexture(name, std::move(texture));
            }
        }
    }
}

Json SchemaOf(Tag<std::shared_ptr<Texture>>, const ClassRegistry&, bool allowEmpty) {
    return OrNull(SchemaRef("value.Sprite", "texture (sprite path)"), allowEmpty);
}

Json SchemaOf(Tag<Material>, const ClassRegistry&, bool allowEmpty) {
    return OrNull(SchemaRef("value.Material", "material"), allowEmpty);
}

Json ToJson(const std::shared_ptr<Texture>&, const ClassRegistry&) { return nullptr; }

Json ToJson(const Material& value, const ClassRegistry& reg) {
    Json floats = Json::object();
    for (auto& [name, v] : value.Floats()) floats[name] = ToJson(v, reg);
    // The JSON library makes an object from a list of pairs that begin with strings. Textures stay
    // empty, so reading this back restores the floats alone.
    return {{"floats", floats}, {"textures", Json::object()}};
}

}  // namespace tr
