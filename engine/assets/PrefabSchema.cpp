/*
 * Describes the prefab format as a JSON Schema, drawn from the class registry. PrefabSchema
 * gathers one definition for each value kind, class, record and enum under "$defs", and the
 * definitions point to each other by name through DefRef, which lets an object contain objects of
 * its own kind. Classes, records and enums follow the registry, while the layout and object keys
 * are written out by hand and have to be kept in step with PrefabReader. Defaults come from
 * freshly made sample components and records.
 */
#include "engine/assets/PrefabSchema.h"

#include <memory>
#include <set>

#include "engine/assets/ClassRegistry.h"

namespace tr {
namespace {

// An asset path: segments without "\", ":", "." or "..", no leading "/".
constexpr const char* kAssetPathPattern = R"(^(?!\.\.?(/|$))[^/\\:]+(/(?!\.\.?(/|$))[^/\\:]+)*$)";

// "layout" becomes {"$ref": "#/$defs/layout"}. The name is not checked here, so it must match a
// key that PrefabSchema puts into the definitions; the order in which they are added doesn't
// matter.
Json DefRef(std::string_view def) { return {{"$ref", "#/$defs/" + std::string(def)}}; }

Json ValueDefs(const ClassRegistry& reg) {
    Json defs;
    defs["value.Vec2"] = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 3},
                          {"description", "a pair of numbers [x, y]"}};
    // "#ff8000" and "#ff800080" match the pattern, the short form "#fff" does not. The array form
    // takes three or four numbers, and its 0 to 1 range is only described, not enforced.
    defs["value.Color"] = {
        {"description", "a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b] / [r, g, b, a] from 0 to 1"},
        {"anyOf",
         {{{"type", "string"}, {"pattern", "^#([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"}},
          {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 3}, {"maxItems", 4}}}}};
    defs["value.Sprite"] = {{"type", "string"}, {"pattern", kAssetPathPattern},
                            {"description", "a picture's asset path without extension, e.g. \"Sprites/Common/white\""}};
    defs["value.Prefab"] = {{"type", "string"}, {"pattern", kAssetPathPattern},
                            {"description", "a prefab's asset path without extension, e.g. \"Prefabs/Common/Keypad\""}};
    // No '#' may follow the path, so "@Room/Door#Image" fails here and passes only as a component
    // reference.
    defs["value.ObjectRef"] = {{"type", "string"}, {"pattern", "^@[^#]*$"},
                               {"description", "an object of this prefab by its path below the root: \"@\" (the root) or \"@Room/Door\""}};
    defs["value.ComponentRef"] = {
        {"type", "string"},
        {"pattern", "^@[^#]*(#[A-Za-z_][A-Za-z0-9_]*)?$"},
        {"description", "a component of an object of this prefab: \"@Room/Door\" (its first component of the field's type) "
                        "or \"@Room/Door#Image\""}};
    // A set, because several classes may have a handler of the same name and the list should hold
    // it once. The schema cannot tell which class a target resolves to, so the name of any
    // registered handler passes for any target.
    std::set<std::string> handlers;
    for (const ClassInfo& c : reg.Classes())
        for (const HandlerInfo& h : c.handlers) handlers.insert(h.name);
    defs["value.HandlerBinding"] = {
        {"type", "object"},
        {"description", "a handler a button calls: its target component, the handler's name and its argument if it takes one"},
        {"properties",
         {{"target", DefRef("value.ComponentRef")},
          {"handler", {{"enum", Json(handlers)}, {"description", "a handler of the target's class"}}},
          {"arg", {{"type", {"number", "string"}}, {"description", "a whole number, a number or a text"}}}}},
        {"required", {"target", "handler"}},
        {"additionalProperties", false}};
    defs["value.Material"] = {
        {"type", "object"},
        {"description", "named properties a graphic reads: {\"floats\": {\"_MinX\": -300}, \"textures\": {\"_MainTex\": \"Sprites/...\"}}"},
        {"properties",
         {{"floats", {{"type", "object"}, {"additionalProperties", {{"type", "number"}}}}},
          {"textures", {{"type", "object"}, {"additionalProperties", {{"anyOf", {DefRef("value.Sprite"), {{"type", "null"}}}}}}}}}},
        {"additionalProperties", false}};
    return defs;
}

// Lists the same keys as kLayoutKeys. A key added there must be added here too, or
// "additionalProperties": false rejects files that ReadLayout accepts. Preset names pass as plain
// strings; an unknown one is reported only when the prefab is read.
Json LayoutDef() {
    // Anchors and pivots are a number pair or a named preset ("top-left").
    Json point = {{"anyOf", {DefRef("value.Vec2"), {{"type", "string"}, {"description", "a named preset"}}}}};
    // Takes the schema by value, so each key gets its own copy with its own description and
    // `point` stays unchanged for the next use.
    auto with = [](Json s, const char* doc) {
        s["description"] = doc;
        return s;
    };
    return {{"type", "object"},
            {"description", "the object's rectangle, relative to its parent; keys left out keep their defaults"},
            {"properties",
             {{"anchor", with(point, "anchor min and max at once: where in the parent (0..1) the rectangle hangs")},
              {"anchorMin", with(point, "lower-left anchor in the parent (0..1)")},
              {"anchorMax", with(point, "upper-right anchor in the parent (0..1)")},
              {"pivot", with(point, "the rectangle's own point (0..1) that sits at the position")},
              {"position", with(DefRef("value.Vec2"), "offset of the pivot from the anchors, in reference pixels")},
              {"size", with(DefRef("value.Vec2"), "size in reference pixels (added to the anchors' span when they differ)")},
              {"rotation", {{"type", "number"}, {"description", "degrees, counter-clockwise"}}},
              {"scale", {{"anyOf", {{{"type", "number"}}, DefRef("value.Vec2")}}, {"description", "one factor or [x, y]"}}},
              {"stretch", {{"type", "boolean"}, {"description", "true: fill the parent (anchors 0..1, size added to the parent's)"}}}}},
            {"additionalProperties", false}};
}

// The presence of "prefab" chooses between the two forms, as it does in BuildObject. A node with
// both "prefab" and "children" is checked as an instance and fails, because that form doesn't list
// "children".
Json ObjectDef() {
    Json name = {{"type", "string"}, {"description", "the object's name; references and look-ups use it"}};
    Json active = {{"type", "boolean"}, {"default", true}, {"description", "false: the object starts inactive"}};
    // "additionalProperties" sees only the properties listed in the same schema, so each form has
    // to repeat name, active and layout instead of sharing them from the outside.
    Json instance = {{"properties",
                      {{"prefab", DefRef("value.Prefab")}, {"name", name}, {"active", active}, {"layout", DefRef("layout")}}},
                     {"additionalProperties", false}};
    Json own = {{"properties",
                 {{"name", name},
                  {"active", active},
                  {"layout", DefRef("layout")},
                  {"comment", {{"description", "a note for designers; the game ignores it"}}},
                  {"components", {{"type", "array"}, {"items", DefRef("component")}, {"description", "the object's components, in order"}}},
                  {"children", {{"type", "array"}, {"items", DefRef("object")}, {"description", "child objects, back to front"}}}}},
                {"additionalProperties", false}};
    return {{"type", "object"},
            {"description", "an object of the scene tree, or a copy of another prefab (\"prefab\") that may change only its "
                            "name, active flag and layout"},
            {"if", {{"required", {"prefab"}}}},
            {"then", std::move(instance)},
            {"else", std::move(own)}};
}

// Adds a field's schema to a properties object, and its name to `required` when it is.
void AddField(const FieldInfo& f, const void* sample, const ClassRegistry& reg, Json& properties, Json& required) {
    // A required field shows no default, as it can't be left out. An optional one shows what its
    // writer gives for the untouched sample, and without a sample the default is omitted.
    Json s = f.schema(reg, !f.required);
    s["description"] = f.doc;
    if (f.required)
        required.push_back(f.name);
    else if (sample)
        s["default"] = f.write(sample, reg);
    properties[f.name] = std::move(s);
}

// A made component of the class, or of its first class that can be made (for defaults).
std::unique_ptr<Component> Sample(const ClassInfo& cls, const ClassRegistry& reg) {
    if (cls.create) return cls.create();
    // Takes the first match in registry order, so a base class's defaults are read from an object
    // of a derived class. Null means that no class of this kind can be created.
    for (const ClassInfo& c : reg.Classes())
        if (c.create && reg.IsA(c, cls.name)) return c.create();
    return nullptr;
}

Json ClassDef(const ClassInfo& cls, const ClassRegistry& reg) {
    // Has to outlive the loop over the fields, since `owner` only points to it.
    std::unique_ptr<Component> sample = Sample(cls, reg);
    const void* owner = sample.get();  // field writers take the component's address
    Json properties = {{"type", {{"const", cls.name}}},
                       {"enabled", {{"type", "boolean"}, {"default", true}, {"description", "false: the component starts disabled"}}}};
    // Starts as an array holding "type"; AddField appends the names of the required fields.
    Json required = {"type"};
    for (const FieldInfo* f : reg.AllFields(cls)) AddField(*f, owner, reg, properties, required);
    std::string about = "component " + cls.name;
    if (!cls.baseName.empty()) about += ", a kind of " + cls.baseName;
    if (!cls.create) about += " (a base class: not placed itself)";
    if (!cls.handlers.empty()) {
        about += "; handlers:";
        // Comparing addresses finds the last handler, which gets no comma: "handlers: Open,
        // Close".
        for (const HandlerInfo& h : cls.handlers) about += " " + h.name + (&h == &cls.handlers.back() ? "" : ",");
    }
    return {{"type", "object"},
            {"title", cls.name},
            {"description", about},
            {"properties", std::move(properties)},
            {"required", std::move(required)},
            {"additionalProperties", false}};
}

Json RecordDef(const RecordInfo& r, const ClassRegistry& reg) {
    std::shared_ptr<void> sample = r.make ? r.make() : nullptr;
    // Set up explicitly so that a record without fields gives {} and []; a default-made Json would
    // stay null.
    Json properties = Json::object(), required = Json::array();
    for (const FieldInfo& f : r.fields) AddField(f, sample.get(), reg, properties, required);
    return {{"type", "object"},
            {"title", r.name},
            {"description", "record " + r.name},
            {"properties", std::move(properties)},
            {"required", std::move(required)},
            {"additionalProperties", false}};
}

Json EnumDef(const EnumInfo& e) {
    Json values = Json::array();
    std::string names;
    for (auto& [name, v] : e.values) {
        values.push_back(name);
        names += (names.empty() ? "" : ", ") + name;
    }
    // The numbers follow the names, so Left = 0 and Right = 1 give ["Left", "Right", 0, 1] and a
    // file may use either form.
    for (auto& [name, v] : e.values) values.push_back(v);
    return {{"title", e.name}, {"description", e.name + ": " + names + " (or the value's number)"}, {"enum", values}};
}

}  // namespace

// Classes that cannot be created get a definition but are left out of the type list and the
// dispatch, in line with ReadComponent, which refuses to place them.
nlohmann::json PrefabSchema(const ClassRegistry& reg) {
    Json defs = ValueDefs(reg);
    defs["layout"] = LayoutDef();
    defs["object"] = ObjectDef();
    Json placeable = Json::array(), dispatch = Json::array();
    for (const ClassInfo& c : reg.Classes()) {
        defs["component." + c.name] = ClassDef(c, reg);
        if (!c.create) continue;
        placeable.push_back(c.name);
        // One if/then pair per class. "required" belongs in the condition because "properties"
        // alone also holds when "type" is absent, and then every class's rules would apply at
        // once.
        dispatch.push_back({{"if", {{"properties", {{"type", {{"const", c.name}}}}}, {"required", {"type"}}}},
                            {"then", DefRef("component." + c.name)}});
    }
    // An unknown type matches none of the conditions in "allOf", so the enum is what rejects it.
    defs["component"] = {{"type", "object"},
                         {"description", "a component: \"type\" names its class, the other keys are its fields"},
                         {"properties", {{"type", {{"enum", placeable}, {"description", "the component's class"}}}}},
                         {"required", {"type"}},
                         {"allOf", dispatch}};
    for (const RecordInfo& r : reg.Records()) defs["record." + r.name] = RecordDef(r, reg);
    for (const EnumInfo& e : reg.Enums()) defs["enum." + e.name] = EnumDef(e);
    return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
            {"title", "prefab"},
            {"description", "a prefab file: one object tree of scene objects and their components"},
            {"$ref", "#/$defs/object"},
            {"$defs", std::move(defs)}};
}

}  // namespace tr
