/*
 * Reads the two store addresses from a JSON asset, picks the prefab path of a level and tests
 * addresses for a web scheme.
 */
#include "game/shell/AppConst.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "platform/PlatformText.h"

namespace game {

void AppConst::LoadStoreLinks(tr::AssetStore& assets) {
    const char* path = "Config/StoreLinks";
    std::optional<std::string> text = assets.LoadText(path);
    // If the text is absent or does not parse, both addresses keep their current values.
    if (!text) return;
    std::string error;
    std::optional<nlohmann::json> parsed = tr::ReadJson(*text, std::string(path) + ".json", error);
    if (!parsed) {
        tr::Log::Error(error);
        return;
    }
    const nlohmann::json& doc = *parsed;
    for (auto [key, target] : {std::pair{"LikeUrl", &LikeUrl}, std::pair{"MoreGameUrl", &MoreGameUrl}}) {
        // The order of the tests matters: doc is const, and indexing a const JSON object with an
        // absent key is undefined.
        if (doc.is_object() && doc.contains(key) && doc[key].is_string()) {
            *target = doc[key].get<std::string>();
            if (std::string why = tr::WebAddressRefusal(*target); !why.empty())
                tr::Log::Warning(std::string(path) + ".json: \"" + key + "\" cannot be opened (" + why + ")");
        } else
            tr::Log::Warning(std::string(path) + ".json: \"" + key + "\" is missing or not a string");
    }
}

std::string AppConst::MissionAsset(MissionName name) {
    // An entry here replaces the whole path, folder included; otherwise the path is MissionPath
    // plus the level's name.
    auto it = MissionAssets.find(name);
    return it != MissionAssets.end() ? it->second : std::string(MissionPath) + ToString(name);
}

bool AppConst::IsWebAddress(const std::string& url) {
    // rfind from position 0 can match only at the start, so this is a prefix test. It is
    // case-sensitive.
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace game
