#pragma once
// Turns prefab documents into scene objects. A prefab object is
//   {"name": "Door", "active": true, "layout": {...}, "components": [{"type": "Image", "m_Sprite": ...}],
//    "children": [...]}
// or an instance of another prefab: {"prefab": "Prefabs/Common/Keypad", "name": ..., "layout": ...}.
// Layout keys: stretch (fill the parent), anchor (sets min and max), anchorMin, anchorMax, pivot,
// position, size, rotation, scale; they apply in that order whatever their order in the file.
// A point (anchor, anchorMin, anchorMax, pivot) is [x, y] or a name of kAnchorPresets ("top-left",
// "center", ...). Shorthands:
//  - "anchor": "top-left" puts both anchors and the pivot on that point; a written "pivot" still
//    wins. The [x, y] form of "anchor" leaves the pivot alone.
//  - An object whose layout gives no size ("size" or "stretch") takes the pixel size of the picture
//    its first image or raw image draws, unless its anchors differ; a written size always wins. An
//    object with nothing to draw keeps the default size (100 x 100). A prefab instance keeps its
//    inner root's size unless its layout overrides it.
// Omitted values: active true; anchors and pivot at the centre; position [0, 0]; rotation 0; scale 1.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ClassRegistry.h"

namespace tr {

class SceneObject;

/// Layout keys in the order they apply, whatever their order in the file (tools write them so).
inline constexpr std::string_view kLayoutKeys[] = {"stretch", "anchor", "anchorMin", "anchorMax", "pivot",
                                                   "position", "size", "rotation", "scale"};

/// Where a prefab-built object came from, so that a live copy can be rebuilt from the same data.
struct PrefabSource {
    PrefabPtr prefab;
    const Json* node = nullptr;        // the object's own node inside prefab->root
    Ref<SceneObject> instanceRoot;     // root of the prefab instance references resolve against
    /// For the root of a prefab instance: the {"prefab": ...} node that placed it, and the prefab
    /// holding that node, where its name, active flag and layout are overridden.
    PrefabPtr placedIn;
    const Json* placement = nullptr;
};

class PrefabReader {
public:
    PrefabReader(ClassRegistry& registry, AssetStore& assets) : m_registry(registry), m_assets(assets) {}

    /// Builds a detached copy of a prefab; null (logged) when it cannot be read at all. Faults in
    /// single fields are logged with file, object and field, and the rest still loads.
    std::unique_ptr<SceneObject> Build(const PrefabPtr& prefab, std::vector<std::string>* faults = nullptr);
    /// Loads the prefab at an asset path and puts a copy under the parent, keeping its local layout.
    SceneObject* Instantiate(std::string_view assetPath, SceneObject& parent);
    SceneObject* Instantiate(const PrefabPtr& prefab, SceneObject& parent);
    /// Copies a live prefab-built object under a parent (last place). References inside the copied
    /// subtree point into the copy; references outside it keep their targets.
    SceneObject* Clone(SceneObject& source, SceneObject& parent);

    /// The size an object without a written size takes: its first picture's pixel size, while its
    /// anchors meet in one point. Nothing for an object with nothing to draw.
    static std::optional<Vec2> PictureSize(const SceneObject& obj);

    /// The pictures a copy of the prefab shows as it is made: the sprites its components name on
    /// objects that start active (their parents too), instances of other prefabs included; each
    /// once. Read from the document alone: nothing is built.
    std::vector<std::string> PicturesShown(std::string_view assetPath);

    ClassRegistry& Registry() { return m_registry; }
    AssetStore& Assets() { return m_assets; }

private:
    std::unique_ptr<SceneObject> BuildObject(const Json& node, const PrefabPtr& prefab, LoadContext& ctx, int depth);
    /// True when the layout sets the size (by "size" or "stretch").
    bool ReadLayout(const Json& layout, SceneObject& obj, LoadContext& ctx);
    void ReadComponent(const Json& node, SceneObject& obj, LoadContext& ctx);

    ClassRegistry& m_registry;
    AssetStore& m_assets;
    int m_levels = 0;  // objects being built, one inside the other, instances included
};

}  // namespace tr
