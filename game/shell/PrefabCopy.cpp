/*
 * Loads a prefab asset and instantiates it under a given parent, or returns null.
 */
#include "game/shell/PrefabCopy.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"

namespace game {

tr::SceneObject* CopyPrefab(const std::string& assetPath, tr::SceneObject* parent) {
    tr::Engine* engine = tr::Engine::Current();
    if (!engine) return nullptr;
    if (!parent) {
        tr::Log::Error("no layer to put '" + assetPath + "' under");
        return nullptr;
    }
    tr::AssetStore& assets = engine->Assets();
    // Quiet covers just this load and is switched off straight after, so that it does not silence
    // later loads.
    assets.SetQuiet(true);
    tr::PrefabPtr prefab = assets.LoadPrefab(assetPath);
    assets.SetQuiet(false);
    return prefab ? engine->Prefabs().Instantiate(prefab, *parent) : nullptr;
}

}  // namespace game
