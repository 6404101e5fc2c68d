#include "engine/runner/AssetCheck.h"

#include <optional>
#include <set>
#include <string_view>

#include "engine/assets/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Text.h"

namespace tr {

namespace {

// A label longer than any text drawn would show cut off.
void CheckLabels(const std::string& file, const SceneObject& o) {
    for (std::size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* label = dynamic_cast<const Text*>(o.ComponentAt(i)); label && label->m_Text.size() > Text::kMaxTextBytes)
            Log::Error(file + ": label '" + o.Path() + "' has a text of " + std::to_string(label->m_Text.size()) +
                       " bytes, more than the " + std::to_string(Text::kMaxTextBytes) + " a label draws");
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CheckLabels(file, *o.Child(i));
}

}  // namespace

std::vector<std::string> CheckAssets(Engine& engine, const std::function<void(Engine&)>& extra) {
    LogCapture log;
    AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        if (PrefabPtr prefab = assets.LoadPrefab(path)) {
            // Building runs no lifecycle: the copy never joins the scene.
            std::unique_ptr<SceneObject> copy = engine.Prefabs().Build(prefab);
            if (copy) CheckLabels(file, *copy);
        }
    }
    // Decoded in full, so a damaged picture is found now rather than when it is first drawn.
    for (const std::string& file : assets.ListTree("Sprites", ".png"))
        if (SpritePtr sprite = assets.LoadSprite(file.substr(0, file.size() - 4)); sprite && sprite->texture)
            sprite->texture->HasPixels();
    // Looked at without the audio device, which a silent run does not have.
    for (std::string_view ext : {".wav", ".ogg"})
        for (const std::string& file : assets.ListTree("Sounds", ext))
            if (std::optional<std::string> path = assets.FileFor(file.substr(0, file.size() - ext.size()), ext))
                if (std::string fault = SoundFileFault(*path); !fault.empty()) Log::Error(file + ": " + fault);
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
