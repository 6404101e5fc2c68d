#pragma once
// Turns prefab documents into scene objects. A prefab object is
//   {"name": "Door", "active": true, "layout": {...}, "components": [{"type": "Image", "m_Sprite": ...}],
//    "children": [...]}
// or an instance of another prefab: {"prefab": "Prefabs/Common/Keypad", "name": ..., "layout": ...}.
// Layout keys: anchor (sets min and max), anchorMin, anchorMax, pivot, position, size, rotation, scale.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ClassRegistry.h"

namespace tr {

class SceneObject;

/// Where a prefab-built object came from, so that a live copy can be rebuilt from the same data.
struct PrefabSource {
    PrefabPtr prefab;
    const Json* node = nullptr;        // the object's own node inside prefab->root
    Ref<SceneObject> instanceRoot;     // root of the prefab instance references resolve against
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

    ClassRegistry& Registry() { return m_registry; }
    AssetStore& Assets() { return m_assets; }

private:
    std::unique_ptr<SceneObject> BuildObject(const Json& node, const PrefabPtr& prefab, LoadContext& ctx, int depth);
    void ReadLayout(const Json& layout, SceneObject& obj, LoadContext& ctx);
    void ReadComponent(const Json& node, SceneObject& obj, LoadContext& ctx);

    ClassRegistry& m_registry;
    AssetStore& m_assets;
};

}  // namespace tr
