/*
 * Builds the non-template half of the schema's value forms: SchemaOf says what JSON a field kind
 * accepts, ToJson turns a value back into such JSON. Simple kinds are described in place, while
 * shared ones become a "$ref" to a definition that has to exist under the same name in the
 * finished document. The detail functions serve the header's templates, which know a type only as
 * a type_info and look it up in the registry. A type the registry lacks still gives a result,
 * never an error.
 */
#include "engine/assets/ValueSchema.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/HandlerBinding.h"

namespace tr {

Json SchemaRef(std::string_view def, std::string title) {
    return {{"$ref", "#/$defs/" + std::string(def)}, {"title", std::move(title)}};
}

// Wraps the schema as anyOf [schema, null] and lifts its title to the wrapper, where TitleOf can
// still find it when a list builds its own title. For a sprite this gives title "sprite path"
// outside and only the "$ref" inside.
Json OrNull(Json schema, bool allowEmpty) {
    if (!allowEmpty) return schema;
    Json out = {{"anyOf", Json::array()}};
    if (schema.contains("title")) {
        out["title"] = schema["title"];
        schema.erase("title");
    }
    out["anyOf"].push_back(std::move(schema));
    out["anyOf"].push_back({{"type", "null"}});
    return out;
}

Json SchemaOf(Tag<int>, const ClassRegistry&, bool) { return {{"type", "integer"}, {"title", "whole number"}}; }
Json SchemaOf(Tag<float>, const ClassRegistry&, bool) { return {{"type", "number"}, {"title", "number"}}; }
Json SchemaOf(Tag<bool>, const ClassRegistry&, bool) { return {{"type", "boolean"}, {"title", "true or false"}}; }
Json SchemaOf(Tag<std::string>, const ClassRegistry&, bool) { return {{"type", "string"}, {"title", "text"}}; }
Json SchemaOf(Tag<Vec2>, const ClassRegistry&, bool) { return SchemaRef("value.Vec2", "[x, y]"); }
Json SchemaOf(Tag<Color>, const ClassRegistry&, bool) { return SchemaRef("value.Color", "colour"); }
Json SchemaOf(Tag<SpritePtr>, const ClassRegistry&, bool allowEmpty) {
    return OrNull(SchemaRef("value.Sprite", "sprite path"), allowEmpty);
}
Json SchemaOf(Tag<Ref<SceneObject>>, const ClassRegistry&, bool allowEmpty) {
    return OrNull(SchemaRef("value.ObjectRef", "object reference"), allowEmpty);
}
Json SchemaOf(Tag<HandlerBinding>, const ClassRegistry&, bool) { return SchemaRef("value.HandlerBinding", "button handler"); }

Json ToJson(int value, const ClassRegistry&) { return value; }
Json ToJson(float value, const ClassRegistry&) {
    // Printed as the prefab would write it: 0.1, not 0.10000000149.
    char text[32];
    // Six significant digits drop the noise that widening a float to double exposes; parsing the
    // text again yields the double nearest to 0.1, which the JSON writer prints as 0.1.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return std::stod(text);
}
Json ToJson(bool value, const ClassRegistry&) { return value; }
Json ToJson(const std::string& value, const ClassRegistry&) { return value; }
Json ToJson(const Vec2& value, const ClassRegistry& reg) { return {ToJson(value.x, reg), ToJson(value.y, reg)}; }
Json ToJson(const Color& value, const ClassRegistry&) {
    // Clamping comes before scaling so that each channel gives exactly two hex digits, and
    // "#rrggbbaa" with its end mark fills the 10 bytes of text. Halves round up: 0.5 * 255 = 127.5
    // becomes 128, written 80.
    auto byte = [](float c) { return static_cast<int>(std::lround(std::fmin(std::fmax(c, 0.0f), 1.0f) * 255.0f)); };
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    return text;
}
Json ToJson(const SpritePtr& value, const ClassRegistry&) { return value ? Json(value->path) : Json(nullptr); }
// Object references and handlers are written as null whatever they hold, as neither overload looks
// at its argument.
Json ToJson(const Ref<SceneObject>&, const ClassRegistry&) { return nullptr; }
Json ToJson(const HandlerBinding&, const ClassRegistry&) { return nullptr; }

namespace detail {

std::string TitleOf(const Json& schema) {
    return schema.contains("title") && schema["title"].is_string() ? schema["title"].get<std::string>() : "value";
}

// Every component class shares one definition, so the "$ref" does not tell them apart; only the
// title names the class wanted.
Json ComponentRefSchema(const ClassRegistry& reg, const std::type_info& type, bool allowEmpty) {
    const ClassInfo* cls = reg.FindClass(std::type_index(type));
    std::string name = cls ? cls->name : "component";
    return OrNull(SchemaRef("value.ComponentRef", name + " reference"), allowEmpty);
}

Json RecordSchema(const ClassRegistry& reg, const std::type_info& type) {
    const RecordInfo* r = reg.FindRecord(std::type_index(type));
    // A schema holding nothing but a title restricts nothing, so a field of an unregistered record
    // accepts any value, and the title shows which type is not registered.
    if (!r) return {{"title", std::string("unregistered record ") + type.name()}};
    return SchemaRef("record." + r->name, r->name + " record");
}

Json EnumSchema(const ClassRegistry& reg, const std::type_info& type) {
    const EnumInfo* e = reg.FindEnum(std::type_index(type));
    if (!e) return {{"title", std::string("unregistered enumeration ") + type.name()}};
    return SchemaRef("enum." + e->name, "one of " + e->name);
}

// The record pointer has lost its type, so it must point to an object of exactly the given type:
// each field's write function reads its member through it.
Json RecordToJson(const ClassRegistry& reg, const std::type_info& type, const void* record) {
    const RecordInfo* r = reg.FindRecord(std::type_index(type));
    if (!r) return nullptr;
    Json out = Json::object();
    for (const FieldInfo& f : r->fields) out[f.name] = f.write(record, reg);
    return out;
}

Json EnumToJson(const ClassRegistry& reg, const std::type_info& type, int value) {
    if (const EnumInfo* e = reg.FindEnum(std::type_index(type)))
        for (auto& [name, v] : e->values)
            if (v == value) return name;
    // Without a registered name for the value, the plain number is written instead.
    return value;
}

}  // namespace detail
}  // namespace tr
