#include "engine/runner/AssetCheck.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"

namespace tr {

std::vector<std::string> CheckAssets(Engine& engine, const std::function<void(Engine&)>& extra) {
    LogCapture log;
    AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        if (PrefabPtr prefab = assets.LoadPrefab(path)) {
            // Building runs no lifecycle: the copy never joins the scene.
            std::unique_ptr<SceneObject> copy = engine.Prefabs().Build(prefab);
        }
    }
    // Decoded in full, so a damaged picture is found now rather than when it is first drawn.
    for (const std::string& file : assets.ListTree("Sprites", ".png"))
        if (SpritePtr sprite = assets.LoadSprite(file.substr(0, file.size() - 4)); sprite && sprite->texture)
            sprite->texture->HasPixels();
    if (extra) extra(engine);
    // The game's checks build the same prefabs again, and each build logs its load faults anew:
    // a fault is listed once, where it first showed.
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (auto& line : log.Lines())
        if ((line.kind == LogKind::Error || line.kind == LogKind::Exception || line.kind == LogKind::Assert) &&
            seen.insert(line.message).second)
            faults.push_back(line.message);
    return faults;
}

}  // namespace tr
