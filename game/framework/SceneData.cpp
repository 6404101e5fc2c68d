/*
 * Collects the names of the unset references in one pass, so a single error line lists them all,
 * and returns whether none was missing.
 */
#include "game/framework/SceneData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool HasSceneData(const tr::Component& owner, std::string_view handler, std::initializer_list<Needed> fields) {
    std::string missing;
    // Two empty fields a and b read as "a, b".
    for (const Needed& f : fields)
        if (!f.second) missing += (missing.empty() ? "" : ", ") + std::string(f.first);
    if (missing.empty()) return true;
    tr::Log::Error("'" + owner.Owner().Path() + "'." + std::string(handler) + ": the scene data leaves " + missing +
                   " empty; nothing happens");
    return false;
}

}  // namespace game
