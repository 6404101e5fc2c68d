/*
 * Builds scene objects from prefab documents, copies live ones, and lists the pictures a prefab
 * shows. Build and Clone both go through the recursive BuildObject, which reads each node's
 * layout, components and children and builds an instance of another prefab with a context of its
 * own. References can name objects that come later in the document, so fix-ups wait until the tree
 * stands and the context has its root. While a build runs, a thread-local list gathers the source
 * record of each object made, and the records get their instance root at the end. Faults in single
 * fields are logged and reading goes on.
 */
#include "engine/assets/PrefabReader.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/AnchorPresets.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace tr {
namespace {

// Counts prefabs inside prefabs, not objects: BuildObject and CollectShown raise their depth only
// when they enter another prefab.
constexpr int kMaxNesting = 16;
// Objects inside objects, across instances: bounds the recursion a damaged file could ask for.
constexpr int kMaxLevels = 64;

// Builds share one list of sources so the instance root can be filled in once it exists.
struct BuildState {
    std::vector<std::shared_ptr<PrefabSource>> sources;
};
// The build now running on this thread, or null. Build and Clone save the previous value and put
// it back, so a build started inside another one keeps its own list of sources.
thread_local BuildState* t_build = nullptr;

void ReadVec(const Json& j, Vec2& out, LoadContext& ctx, const char* key) {
    FieldScope scope(ctx, key);
    ReadValue(j, out, ctx);
}

// An [x, y] point or a preset name ("top-left"); true when it was a known preset.
bool ReadPoint(const Json& j, Vec2& out, LoadContext& ctx, const char* key) {
    if (!j.is_string()) {
        ReadVec(j, out, ctx, key);
        return false;
    }
    FieldScope scope(ctx, key);
    // An unknown name leaves `out` as it was and returns false, so the caller's pivot stays
    // untouched as well.
    std::optional<Vec2> point = FindAnchorPreset(j.get<std::string>());
    if (!point) {
        ctx.Error("unknown preset '" + j.get<std::string>() + "' (one of " + AnchorPresetNames() + ")");
        return false;
    }
    out = *point;
    return true;
}

// Child indices from `ancestor` down to `o`.
std::vector<std::size_t> IndexPath(SceneObject& ancestor, SceneObject& o) {
    // The walk goes upwards, so each index is put in front. For child 2 of child 0 the result is
    // {0, 2}; the ancestor itself gives an empty path.
    std::vector<std::size_t> path;
    for (SceneObject* at = &o; at != &ancestor && at->Parent(); at = at->Parent())
        path.insert(path.begin(), static_cast<std::size_t>(at->SiblingIndex()));
    return path;
}

}  // namespace

std::optional<Vec2> PrefabReader::PictureSize(const SceneObject& obj) {
    const RectTransform& r = obj.Layout();
    // With separate anchors sizeDelta adds to the span between them, so a pixel size would not
    // give the picture's own size. Graphics without a native size are passed over until one has
    // it.
    if (r.anchorMin != r.anchorMax) return std::nullopt;
    for (std::size_t i = 0; i < obj.ComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<const Graphic*>(obj.ComponentAt(i)))
            if (std::optional<Vec2> size = graphic->NativeSize()) return size;
    return std::nullopt;
}

// Keys apply in this order whatever their order in the file, so that an explicit pivot wins over
// an anchor preset's and a size written beside "stretch" adds to the parent's size.
bool PrefabReader::ReadLayout(const Json& layout, SceneObject& obj, LoadContext& ctx) {
    if (!layout.is_object()) {
        ctx.Error("'layout' must be an object");
        return false;
    }
    for (auto& item : layout.items())
        if (std::find(std::begin(kLayoutKeys), std::end(kLayoutKeys), item.key()) == std::end(kLayoutKeys)) {
            // An unknown key is only reported; the known keys beside it still apply.
            FieldScope scope(ctx, "layout." + item.key());
            ctx.Error("unknown layout key");
        }
    RectTransform& r = obj.Layout();
    bool sized = false;
    if (auto it = layout.find("stretch"); it != layout.end()) {
        // A rectangle that fills its parent (a size then adds to the parent's).
        bool on = false;
        FieldScope scope(ctx, "layout.stretch");
        ReadValue(*it, on, ctx);
        // "stretch": false changes nothing and does not count as a size, so the picture's size can
        // still be used.
        if (on) {
            r.anchorMin = {0, 0};
            r.anchorMax = {1, 1};
            // Zero means exactly the parent's size. A later "size" of [-20, -10] makes the
            // rectangle 20 narrower and 10 lower than the parent.
            r.sizeDelta = {0, 0};
            sized = true;
        }
    }
    if (auto it = layout.find("anchor"); it != layout.end()) {
        // A preset name also puts the pivot on the same point.
        if (ReadPoint(*it, r.anchorMin, ctx, "layout.anchor")) r.pivot = r.anchorMin;
        // Both anchors meet in one point here; "anchorMin" and "anchorMax" are read afterwards and
        // can part them again.
        r.anchorMax = r.anchorMin;
    }
    if (auto it = layout.find("anchorMin"); it != layout.end()) ReadPoint(*it, r.anchorMin, ctx, "layout.anchorMin");
    if (auto it = layout.find("anchorMax"); it != layout.end()) ReadPoint(*it, r.anchorMax, ctx, "layout.anchorMax");
    if (auto it = layout.find("pivot"); it != layout.end()) ReadPoint(*it, r.pivot, ctx, "layout.pivot");
    if (auto it = layout.find("position"); it != layout.end()) ReadVec(*it, r.anchoredPosition, ctx, "layout.position");
    if (auto it = layout.find("size"); it != layout.end()) {
        ReadVec(*it, r.sizeDelta, ctx, "layout.size");
        sized = true;
    }
    if (auto it = layout.find("rotation"); it != layout.end()) {
        FieldScope scope(ctx, "layout.rotation");
        ReadValue(*it, r.rotation, ctx);
    }
    if (auto it = layout.find("scale"); it != layout.end()) {
        // One number scales both axes: 2 gives (2, 2).
        if (it->is_number()) {
            FieldScope scope(ctx, "layout.scale");
            ReadValue(*it, r.scale.x, ctx);
            r.scale.y = r.scale.x;
        } else {
            ReadVec(*it, r.scale, ctx, "layout.scale");
        }
    }
    return sized;
}

// Creates the component through its class entry, fills it key by key and hands it to the object. A
// node without a usable type, or with a class that cannot be created, adds nothing; a fault in a
// single field still leaves the component in place.
void PrefabReader::ReadComponent(const Json& node, SceneObject& obj, LoadContext& ctx) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        ctx.componentType.clear();
        ctx.Error("a component is an object with a \"type\"");
        return;
    }
    std::string type = node["type"].get<std::string>();
    ctx.componentType = type;
    const ClassInfo* cls = m_registry.FindClass(std::string_view(type));
    if (!cls) return ctx.Error("unknown component type");
    if (!cls->create) return ctx.Error("component type is abstract and cannot be placed");
    std::unique_ptr<Component> component = cls->create();
    for (auto& [key, value] : node.items()) {
        if (key == "type") continue;
        if (key == "enabled") {
            bool enabled = true;
            FieldScope scope(ctx, key);
            ReadValue(value, enabled, ctx);
            component->SetEnabled(enabled);
            continue;
        }
        FieldScope scope(ctx, key);
        const FieldInfo* field = m_registry.FindField(*cls, key);
        if (!field) {
            ctx.Error("unknown field of " + type);
            continue;
        }
        field->read(component.get(), value, ctx);
    }
    // Checked against the document's node rather than the component, which cannot tell a written
    // value from a default. The component is added whatever the check reports.
    for (const FieldInfo* f : m_registry.RequiredFields(*cls)) detail::CheckRequired(node, *f, ctx);
    obj.AddComponent(std::move(component));
    ctx.componentType.clear();
}

// Builds one node and everything below it, and returns null when the node is no object or lies too
// deep. `prefab` is the document that holds `node`, and `depth` stays the same for children
// because they belong to the same prefab. Both exits past the level check put ctx.objectPath back,
// so the next sibling's errors name the right place.
std::unique_ptr<SceneObject> PrefabReader::BuildObject(const Json& node, const PrefabPtr& prefab, LoadContext& ctx,
                                                       int depth) {
    if (!node.is_object()) {
        ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    if (m_levels >= kMaxLevels) {
        ctx.Error("objects nest deeper than " + std::to_string(kMaxLevels) + " levels; the deeper ones are left out");
        return nullptr;
    }
    // Counts this object for as long as the call runs. The destructor takes it off again on every
    // return, so siblings don't add up, only objects inside objects.
    struct Level {
        int& levels;
        explicit Level(int& l) : levels(l) { ++levels; }
        ~Level() { --levels; }
    } level(m_levels);
    std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "Object";
    std::string parentPath = ctx.objectPath;
    // The root is recognised by its address in the document. Its path is empty because paths are
    // relative to it: "Door" directly below it is "Door", and "Handle" inside that is
    // "Door/Handle".
    bool isRoot = prefab && &node == &prefab->root;
    ctx.objectPath = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);

    std::unique_ptr<SceneObject> obj;
    if (node.contains("prefab")) {
        // An instance of another prefab, with its own reference root.
        if (!node["prefab"].is_string()) {
            ctx.Error("'prefab' must be an asset path");
        } else if (depth >= kMaxNesting) {
            ctx.Error("prefabs nest deeper than " + std::to_string(kMaxNesting) + " levels (a prefab includes itself?)");
        } else if (PrefabPtr inner = m_assets.LoadPrefab(node["prefab"].get<std::string>())) {
            // The inner prefab gets its own context, so "@" in its file means its own root and its
            // errors name its own file. Its fix-ups run here, before the outer tree is complete.
            LoadContext innerCtx(m_registry, m_assets, inner->path);
            obj = BuildObject(inner->root, inner, innerCtx, depth + 1);
            if (obj) {
                innerCtx.root = obj.get();
                innerCtx.RunFixups();
            }
            // These lines were logged by the inner context already, so they are only added to the
            // outer count and list.
            for (auto& f : innerCtx.Faults()) ctx.AddFault(f);
        } else {
            ctx.Error("prefab '" + node["prefab"].get<std::string>() + "' could not be loaded");
        }
        // A failed instance still leaves an empty object, which can take the overrides below and
        // keeps the child indices of later siblings unchanged.
        if (!obj) obj = std::make_unique<SceneObject>(name);
        // The placement is remembered on the inner root's own source (made by this build).
        if (t_build && obj->prefabSource)
            for (auto& s : t_build->sources)
                if (s == obj->prefabSource) {
                    s->placedIn = prefab;
                    s->placement = &node;
                }
        for (auto& [key, value] : node.items()) {
            if (key == "prefab") continue;
            // Without a written name the instance keeps the inner root's, although error paths
            // then use "Object".
            if (key == "name") obj->SetName(name);
            else if (key == "active") { bool a = true; FieldScope s(ctx, key); ReadValue(value, a, ctx); obj->SetActive(a); }
            else if (key == "layout") ReadLayout(value, *obj, ctx);
            else { FieldScope s(ctx, key); ctx.Error("an instance may only override name, active and layout"); }
        }
        ctx.objectPath = parentPath;
        return obj;
    }

    obj = std::make_unique<SceneObject>(name);
    auto source = std::make_shared<PrefabSource>();
    source->prefab = prefab;
    // Points into the prefab's document instead of copying the node, so the source holds the
    // prefab beside it. Clone builds from this node again.
    source->node = &node;
    obj->prefabSource = source;
    if (t_build) t_build->sources.push_back(source);

    bool sized = false;
    for (auto& [key, value] : node.items()) {
        if (key == "name") continue;
        if (key == "active") {
            bool active = true;
            FieldScope scope(ctx, key);
            ReadValue(value, active, ctx);
            obj->SetActive(active);
        } else if (key == "layout") {
            sized = ReadLayout(value, *obj, ctx);
        } else if (key == "components") {
            if (!value.is_array()) {
                ctx.Error("'components' must be an array");
                continue;
            }
            for (auto& c : value) ReadComponent(c, *obj, ctx);
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx.Error("'children' must be an array");
                continue;
            }
            // A child that could not be built is left out, and its siblings still load.
            for (auto& c : value)
                if (auto child = BuildObject(c, prefab, ctx, depth)) obj->AddChild(std::move(child));
        } else if (key != "comment") {
            FieldScope scope(ctx, key);
            ctx.Error("unknown key of an object");
        }
    }
    // Waits until the loop is over, since the picture's size needs both the layout's anchors and
    // the components, whatever order the keys come in.
    if (!sized)
        if (std::optional<Vec2> size = PictureSize(*obj)) obj->Layout().sizeDelta = *size;
    ctx.objectPath = parentPath;
    return obj;
}

// Builds the tree, then sets the context's root, then runs the fix-ups, and each step needs the
// one before it. The caller's fault list is appended to, not cleared, and stays untouched when no
// root could be built.
std::unique_ptr<SceneObject> PrefabReader::Build(const PrefabPtr& prefab, std::vector<std::string>* faults) {
    if (!prefab) return nullptr;
    BuildState state;
    BuildState* outer = t_build;
    t_build = &state;
    LoadContext ctx(m_registry, m_assets, prefab->path + ".json");
    std::unique_ptr<SceneObject> root = BuildObject(prefab->root, prefab, ctx, 0);
    t_build = outer;
    if (!root) return nullptr;
    ctx.root = root.get();
    ctx.RunFixups();
    for (auto& s : state.sources) s->instanceRoot = root.get();
    if (faults) faults->insert(faults->end(), ctx.Faults().begin(), ctx.Faults().end());
    return root;
}

SceneObject* PrefabReader::Instantiate(std::string_view assetPath, SceneObject& parent) {
    return Instantiate(m_assets.LoadPrefab(assetPath), parent);
}

SceneObject* PrefabReader::Instantiate(const PrefabPtr& prefab, SceneObject& parent) {
    // Build returns null for a null prefab, so a failed load ends here as null with the parent
    // unchanged. Otherwise the parent takes ownership and the caller gets a plain pointer.
    std::unique_ptr<SceneObject> root = Build(prefab);
    return root ? parent.AddChild(std::move(root)) : nullptr;
}

// Rebuilds the object from its prefab node instead of copying its live state. Only the layout and
// active flag of the source object itself are taken over as they are now; component fields and
// children come from the document again.
SceneObject* PrefabReader::Clone(SceneObject& source, SceneObject& parent) {
    const PrefabSource* src = source.prefabSource.get();
    SceneObject* instanceRoot = src ? src->instanceRoot.Get() : nullptr;
    // The instance root is needed to resolve references, so a source whose root no longer exists
    // cannot be copied either.
    if (!src || !src->node || !instanceRoot) {
        Log::Error("cannot copy '" + source.Path() + "': it was not built from a prefab");
        return nullptr;
    }
    BuildState state;
    BuildState* outer = t_build;
    t_build = &state;
    LoadContext ctx(m_registry, m_assets, src->prefab->path + ".json");
    std::unique_ptr<SceneObject> copy = BuildObject(*src->node, src->prefab, ctx, 1);
    t_build = outer;
    if (!copy) return nullptr;
    SceneObject* copyRoot = copy.get();
    // References resolve against the original instance; targets inside the source map into the copy.
    ctx.root = instanceRoot;
    ctx.remap = [&source, copyRoot](SceneObject* target) {
        // A target outside the source keeps its identity. One inside is found again by child
        // indices: path {1, 0} leads to child 0 of the copy's child 1. If the live tree has gained
        // children the copy lacks, the walk ends in null and the original target is used.
        if (!target->IsInside(source)) return target;
        SceneObject* at = copyRoot;
        for (std::size_t i : IndexPath(source, *target)) at = at ? at->Child(i) : nullptr;
        return at ? at : target;
    };
    ctx.RunFixups();
    for (auto& s : state.sources) s->instanceRoot = instanceRoot;
    copy->Layout() = source.Layout();
    copy->SetActive(source.ActiveSelf());
    return parent.AddChild(std::move(copy));
}

namespace {

// Every string below a component's fields that names a picture of the store.
void CollectPictures(const Json& value, AssetStore& assets, std::vector<std::string>& out) {
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // The search for '/' comes first and also rejects an empty string, so front() has a
        // character to read.
        if (s.find('/') == std::string::npos || s.front() == '@' || !AssetStore::IsCleanAssetPath(s)) return;
        // The store is asked only about paths not yet listed.
        if (std::find(out.begin(), out.end(), s) == out.end() && assets.Exists(s, ".png")) out.push_back(s);
    } else if (value.is_structured()) {
        for (const Json& v : value) CollectPictures(v, assets, out);
    }
}

bool StartsActive(const Json& node) {
    auto it = node.find("active");
    // A missing or non-boolean flag counts as active, which matches the default that BuildObject
    // starts from.
    return it == node.end() || !it->is_boolean() || it->get<bool>();
}

void CollectShown(const Json& node, AssetStore& assets, int depth, std::vector<std::string>& out) {
    // An inactive object ends the walk for its whole subtree, since nothing below it shows either.
    if (!node.is_object() || !StartsActive(node)) return;
    if (auto p = node.find("prefab"); p != node.end()) {
        if (!p->is_string() || depth >= kMaxNesting) return;
        if (PrefabPtr inner = assets.LoadPrefab(p->get<std::string>())) CollectShown(inner->root, assets, depth + 1, out);
        // The instance's other keys are not searched, because BuildObject takes only name, active
        // and layout from it.
        return;
    }
    if (auto c = node.find("components"); c != node.end() && c->is_array())
        for (const Json& component : *c) CollectPictures(component, assets, out);
    if (auto c = node.find("children"); c != node.end() && c->is_array())
        for (const Json& child : *c) CollectShown(child, assets, depth, out);
}

}  // namespace

std::vector<std::string> PrefabReader::PicturesShown(std::string_view assetPath) {
    // Quiet: whatever is missing is reported, with its place, when the prefab is built.
    std::vector<std::string> out;
    // The earlier setting is put back afterwards, so a store that was already quiet stays quiet.
    bool quiet = m_assets.Quiet();
    m_assets.SetQuiet(true);
    if (PrefabPtr prefab = m_assets.LoadPrefab(assetPath)) CollectShown(prefab->root, m_assets, 0, out);
    m_assets.SetQuiet(quiet);
    return out;
}

}  // namespace tr
