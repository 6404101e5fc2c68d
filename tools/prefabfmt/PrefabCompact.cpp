/*
 * Shortens a prefab document and proves the result by building it. CompactDocument builds the
 * document as it stands, rewrites a copy of its JSON alongside the built objects, builds the copy
 * and compares the two trees; the caller's document is replaced only when both builds are free of
 * faults and no difference is found. Layouts are written anew from the built objects, component
 * fields are dropped when a fresh component already holds their value, and instances of other
 * prefabs only get names for their points.
 */
#include "tools/prefabfmt/PrefabCompact.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/AnchorPresets.h"
#include "engine/scene/SceneObject.h"

namespace prefabfmt {
namespace {

constexpr tr::Vec2 kZero{0, 0};
constexpr tr::Vec2 kOne{1, 1};

// What an object's layout holds before a prefab writes anything.
const tr::RectTransform& Defaults() {
    // Asking a real object keeps these values in step with the engine; a copy written here could
    // drift and make the compaction drop keys that matter.
    static const tr::SceneObject blank("blank");
    return blank.Layout();
}

// The shortest number that reads back as the same float: 90, 0.5, 0.1.
OrderedJson Number(float v) {
    // Whole values become JSON integers, so 90 is written and not 90.0. The bound keeps the cast
    // well inside the range of long long.
    if (std::nearbyint(v) == v && std::fabs(v) < 1e7f) return static_cast<long long>(v);
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // Parsed from the float's own shortest digits: storing the float directly would widen it to a
    // double, and 0.1 would be written as 0.10000000149011612.
    return OrderedJson::parse(std::string(buf, end));
}

OrderedJson Pair(tr::Vec2 v) { return OrderedJson::array({Number(v.x), Number(v.y)}); }

// A preset name where the point has one, else [x, y].
OrderedJson Point(tr::Vec2 v) {
    std::string_view name = tr::AnchorPresetAt(v);
    return name.empty() ? Pair(v) : OrderedJson(std::string(name));
}

// The layout of a built object in as few keys as the reader needs to rebuild it.
OrderedJson MinimalLayout(const tr::SceneObject& obj) {
    // Works from the built object, not from the written keys, so it does not matter how the old
    // text spelled a value. Each key is left out when the reader would arrive at the same value
    // without it, which makes the implied values below copies of the reader's rules: if those
    // change, these have to follow.
    const tr::RectTransform& r = obj.Layout();
    OrderedJson out = OrderedJson::object();
    bool stretch = r.anchorMin == kZero && r.anchorMax == kOne;
    // Holds unless a named anchor is written, since only that brings a pivot along.
    tr::Vec2 pivotImplied = Defaults().pivot;
    if (stretch) {
        out["stretch"] = true;
    } else if (r.anchorMin == r.anchorMax) {
        std::string_view name = tr::AnchorPresetAt(r.anchorMin);
        if (name.empty()) {
            out["anchor"] = Pair(r.anchorMin);
        } else if (r.anchorMin != Defaults().anchorMin) {
            // A named anchor sets the pivot too. Anchor and pivot both at (0, 1) give just
            // "top-left"; with the pivot at (0.5, 0.5) a "pivot": "center" is added. An anchor
            // written as numbers, or left out as the default, does not change the implied pivot.
            out["anchor"] = std::string(name);
            pivotImplied = r.anchorMin;
        }
    } else {
        out["anchorMin"] = Point(r.anchorMin);
        out["anchorMax"] = Point(r.anchorMax);
    }
    if (r.pivot != pivotImplied) out["pivot"] = Point(r.pivot);
    if (r.anchoredPosition != Defaults().anchoredPosition) out["position"] = Pair(r.anchoredPosition);
    // Without a written size: nothing added to the parent's when stretched, else the picture's
    // size, else the layout's own default.
    tr::Vec2 sizeImplied = stretch ? kZero : tr::PrefabReader::PictureSize(obj).value_or(Defaults().sizeDelta);
    if (r.sizeDelta != sizeImplied) out["size"] = Pair(r.sizeDelta);
    if (r.rotation != Defaults().rotation) out["rotation"] = Number(r.rotation);
    if (r.scale != Defaults().scale) out["scale"] = r.scale.x == r.scale.y ? Number(r.scale.x) : Pair(r.scale);
    return out;
}

// Gives nothing for a preset name or any other shape, which lets callers leave such values as they
// are.
std::optional<tr::Vec2> ReadPair(const OrderedJson& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return std::nullopt;
    return tr::Vec2{j[0].get<float>(), j[1].get<float>()};
}

// An instance's overrides: points by name where that means the same.
void NameInstancePoints(OrderedJson& layout) {
    // Unlike MinimalLayout, this drops no defaults: an override equal to the default may still be
    // replacing something else in the instanced prefab. Only the spelling of points changes.
    if (!layout.is_object()) return;
    for (const char* key : {"anchorMin", "anchorMax", "pivot"})
        if (auto it = layout.find(key); it != layout.end())
            if (auto p = ReadPair(*it); p && !tr::AnchorPresetAt(*p).empty()) *it = Point(*p);
    // A named anchor also sets the pivot, so only an anchor written beside its pivot may take a name.
    auto anchor = layout.find("anchor");
    auto pivot = layout.find("pivot");
    if (anchor == layout.end() || pivot == layout.end()) return;
    std::optional<tr::Vec2> a = ReadPair(*anchor);
    if (!a || tr::AnchorPresetAt(*a).empty()) return;
    // The loop above may already have turned the pivot into a name, so it is compared with the
    // named form of the anchor. Anchor and pivot both [1, 1] leave just "top-right"; a pivot of
    // [0.5, 0] stays as "bottom".
    bool samePivot = *pivot == Point(*a);
    *anchor = Point(*a);
    // Comes last because erasing from an ordered JSON object shifts its entries and would spoil
    // the anchor iterator.
    if (samePivot) layout.erase("pivot");
}

// Drops the fields whose written value is the one a fresh component of the class holds anyway.
void DropDefaultFields(OrderedJson& component, tr::LoadContext& ctx) {
    // An entry without a usable type, or of a class that cannot be created, is left as written,
    // since there is nothing to compare it with.
    if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) return;
    const tr::ClassInfo* cls = ctx.registry.FindClass(component["type"].get<std::string>());
    if (!cls || !cls->create) return;
    std::unique_ptr<tr::Component> fresh = cls->create();
    // Keys are gathered first and erased after the loop, because erasing would invalidate the
    // iterator.
    std::vector<std::string> drop;
    for (auto it = component.begin(); it != component.end(); ++it) {
        // The enabled flag is asked of the component itself; the other keys go through the
        // registry's fields. A key with no registered field, or whose field has no holds check,
        // stays.
        if (it.key() == "enabled") {
            if (*it == fresh->Enabled()) drop.push_back(it.key());
        } else if (const tr::FieldInfo* field = ctx.registry.FindField(*cls, it.key()); field && field->holds) {
            // The field's own check reads the written value, so different spellings of one value
            // count as equal. Dumping and parsing again turns the ordered JSON into the engine's
            // JSON type.
            if (field->holds(fresh.get(), tr::Json::parse(it->dump()), ctx)) drop.push_back(it.key());
        }
    }
    for (const std::string& key : drop) component.erase(key);
}

// Walks the JSON and the built tree in step, taking the i-th entry of "children" for the i-th
// built child. An instance ends the walk: its built children come from the other prefab and have
// no entries to match here. On failure the node is left partly rewritten, so it must be a copy.
bool Rewrite(OrderedJson& node, const tr::SceneObject& obj, tr::LoadContext& ctx, std::string& error) {
    if (node.contains("prefab")) {
        if (auto it = node.find("layout"); it != node.end()) NameInstancePoints(*it);
        return true;
    }
    // Only a literal true goes; false has to stay, as an object without the key is active.
    if (auto it = node.find("active"); it != node.end() && *it == true) node.erase(it);
    OrderedJson layout = MinimalLayout(obj);
    if (layout.empty())
        node.erase("layout");
    else
        node["layout"] = layout;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (OrderedJson& component : *it) DropDefaultFields(component, ctx);
    for (const char* key : {"components", "children"})
        if (auto it = node.find(key); it != node.end() && it->is_array() && it->empty()) node.erase(it);
    auto children = node.find("children");
    if (children == node.end()) return true;
    // One child missing from the built tree would pair every later entry with the wrong object,
    // and write that object's layout into it.
    if (children->size() != obj.ChildCount()) {
        error = "object '" + obj.Path() + "': its children did not all build";
        return false;
    }
    for (std::size_t i = 0; i < obj.ChildCount(); ++i)
        if (!Rewrite((*children)[i], *obj.Child(i), ctx, error)) return false;
    return true;
}

// The first difference between two built trees, or empty.
std::string Difference(const tr::SceneObject& a, const tr::SceneObject& b) {
    const tr::RectTransform& x = a.Layout();
    const tr::RectTransform& y = b.Layout();
    std::string where = "object '" + a.Path() + "': ";
    if (a.Name() != b.Name()) return where + "the name changed";
    if (a.ActiveSelf() != b.ActiveSelf()) return where + "the active flag changed";
    if (x.anchorMin != y.anchorMin || x.anchorMax != y.anchorMax) return where + "the anchors changed";
    if (x.pivot != y.pivot) return where + "the pivot changed";
    if (x.anchoredPosition != y.anchoredPosition) return where + "the position changed";
    if (x.sizeDelta != y.sizeDelta) return where + "the size changed";
    if (x.rotation != y.rotation || x.scale != y.scale) return where + "the rotation or scale changed";
    if (a.ComponentCount() != b.ComponentCount()) return where + "the components changed";
    for (std::size_t i = 0; i < a.ComponentCount(); ++i) {
        const auto& ca = *a.ComponentAt(i);
        const auto& cb = *b.ComponentAt(i);
        // Taken through references, so typeid gives the class of the actual component and not of
        // its base.
        if (typeid(ca) != typeid(cb)) return where + "the components changed";
    }
    if (a.ChildCount() != b.ChildCount()) return where + "the children changed";
    for (std::size_t i = 0; i < a.ChildCount(); ++i)
        if (std::string d = Difference(*a.Child(i), *b.Child(i)); !d.empty()) return d;
    return {};
}

// Builds from the JSON in memory, with the path only as the prefab's label. A single fault gives
// null even if an object was built, and error then holds the first fault, with " (and more)" when
// there were others. On success error is not touched.
std::unique_ptr<tr::SceneObject> BuildClean(const OrderedJson& root, const std::string& assetPath,
                                            tr::PrefabReader& reader, std::string& error) {
    auto prefab = std::make_shared<tr::Prefab>();
    prefab->path = assetPath;
    prefab->root = tr::Json::parse(root.dump());
    std::vector<std::string> faults;
    std::unique_ptr<tr::SceneObject> built;
    built = reader.Build(prefab, &faults);
    if (!faults.empty()) error = faults.front() + (faults.size() > 1 ? " (and more)" : "");
    else if (!built) error = "the prefab does not build";
    return faults.empty() ? std::move(built) : nullptr;
}

}  // namespace

bool CompactDocument(Document& doc, const std::string& assetPath, tr::PrefabReader& reader, std::string& error) {
    std::unique_ptr<tr::SceneObject> before = BuildClean(doc.root, assetPath, reader, error);
    if (!before) {
        error = "it does not load cleanly, so it stays as it is: " + error;
        return false;
    }
    // All changes go into this copy, so each early return below leaves the caller's document
    // exactly as it was.
    OrderedJson root = doc.root;
    tr::LoadContext ctx(reader.Registry(), reader.Assets(), assetPath + ".json");
    if (!Rewrite(root, *before, ctx, error)) return false;
    std::unique_ptr<tr::SceneObject> after = BuildClean(root, assetPath, reader, error);
    if (!after) {
        error = "its compact form would not load: " + error;
        return false;
    }
    // A compact form can load without faults and still place something elsewhere, so loading alone
    // is not enough to accept it.
    if (std::string d = Difference(*before, *after); !d.empty()) {
        error = "its compact form would differ (" + d + "), so it stays as it is";
        return false;
    }
    doc.root = std::move(root);
    return true;
}

}  // namespace prefabfmt
