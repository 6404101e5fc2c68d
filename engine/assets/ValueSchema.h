#pragma once
// The prefab form of every field kind, for the designers' schema: the JSON Schema of the values a
// kind accepts and how a value is written back as prefab JSON (the defaults the schema shows).
// One overload per kind, beside the readers of FieldCodec.h. Kinds name the shared definitions
// of the schema ("#/$defs/value.Vec2", "#/$defs/record.ItemInfo") that the schema writer emits.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace tr {

class ClassRegistry;
class SceneObject;
struct HandlerBinding;
using Json = nlohmann::json;

/// Names a field's C++ type for overload choice without making a value.
template <class T>
struct Tag {};

/// {"$ref": "#/$defs/<name>"} with a title saying the kind in words.
Json SchemaRef(std::string_view def, std::string title);
/// The schema, or null besides it when `allowEmpty` (the title stays on the outside).
Json OrNull(Json schema, bool allowEmpty);

Json SchemaOf(Tag<int>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<float>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<bool>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<std::string>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<Vec2>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<Color>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<SpritePtr>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<Ref<SceneObject>>, const ClassRegistry&, bool allowEmpty);
Json SchemaOf(Tag<HandlerBinding>, const ClassRegistry&, bool allowEmpty);

Json ToJson(int value, const ClassRegistry&);
Json ToJson(float value, const ClassRegistry&);
Json ToJson(bool value, const ClassRegistry&);
Json ToJson(const std::string& value, const ClassRegistry&);
Json ToJson(const Vec2& value, const ClassRegistry&);
Json ToJson(const Color& value, const ClassRegistry&);
Json ToJson(const SpritePtr& value, const ClassRegistry&);
Json ToJson(const Ref<SceneObject>& value, const ClassRegistry&);
Json ToJson(const HandlerBinding& value, const ClassRegistry&);

namespace detail {
Json ComponentRefSchema(const ClassRegistry& reg, const std::type_info& type, bool allowEmpty);
Json RecordSchema(const ClassRegistry& reg, const std::type_info& type);
Json EnumSchema(const ClassRegistry& reg, const std::type_info& type);
Json RecordToJson(const ClassRegistry& reg, const std::type_info& type, const void* record);
Json EnumToJson(const ClassRegistry& reg, const std::type_info& type, int value);
std::string TitleOf(const Json& schema);
}  // namespace detail

template <class T>
Json SchemaOf(Tag<Ref<T>>, const ClassRegistry& reg, bool allowEmpty) {
    return detail::ComponentRefSchema(reg, typeid(T), allowEmpty);
}

/// A list; when it may not be empty, it needs one element and no empty slot.
template <class T>
Json SchemaOf(Tag<std::vector<T>>, const ClassRegistry& reg, bool allowEmpty) {
    Json items = SchemaOf(Tag<T>{}, reg, allowEmpty);
    Json s = {{"type", "array"}, {"title", "list of " + detail::TitleOf(items)}, {"items", std::move(items)}};
    if (!allowEmpty) s["minItems"] = 1;
    return OrNull(std::move(s), allowEmpty);
}

template <class T, std::size_t N>
Json SchemaOf(Tag<std::array<T, N>>, const ClassRegistry& reg, bool allowEmpty) {
    Json items = SchemaOf(Tag<T>{}, reg, allowEmpty);
    return {{"type", "array"},
            {"title", std::to_string(N) + " × " + detail::TitleOf(items)},
            {"items", std::move(items)},
            {"minItems", N},
            {"maxItems", N}};
}

template <class R>
Json SchemaOf(Tag<std::shared_ptr<R>>, const ClassRegistry& reg, bool allowEmpty) {
    return OrNull(SchemaOf(Tag<R>{}, reg, allowEmpty), allowEmpty);
}

/// Enumerations and registered records.
template <class T>
Json SchemaOf(Tag<T>, const ClassRegistry& reg, bool /*allowEmpty*/) {
    if constexpr (std::is_enum_v<T>)
        return detail::EnumSchema(reg, typeid(T));
    else
        return detail::RecordSchema(reg, typeid(T));
}

template <class T>
Json ToJson(const Ref<T>&, const ClassRegistry&) {
    return nullptr;  // a default-made component refers to nothing
}

template <class T>
Json ToJson(const std::vector<T>& values, const ClassRegistry& reg) {
    Json out = Json::array();
    for (const T& v : values) out.push_back(ToJson(v, reg));
    return out;
}

template <class T, std::size_t N>
Json ToJson(const std::array<T, N>& values, const ClassRegistry& reg) {
    Json out = Json::array();
    for (const T& v : values) out.push_back(ToJson(v, reg));
    return out;
}

template <class R>
Json ToJson(const std::shared_ptr<R>& value, const ClassRegistry& reg) {
    return value ? ToJson(*value, reg) : Json(nullptr);
}

template <class T>
Json ToJson(const T& value, const ClassRegistry& reg) {
    if constexpr (std::is_enum_v<T>)
        return detail::EnumToJson(reg, typeid(T), static_cast<int>(value));
    else
        return detail::RecordToJson(reg, typeid(T), &value);
}

}  // namespace tr
