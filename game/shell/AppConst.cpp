#include "game/shell/AppConst.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "platform/PlatformText.h"

namespace game {

void AppConst::LoadStoreLinks(tr::AssetStore& assets) {
    const char* path = "Config/StoreLinks";
    std::optional<std::string> text = assets.LoadText(path);
    if (!text) return;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
        auto [line, col] = tr::LineColumnAt(*text, e.byte > 0 ? e.byte - 1 : 0);
        tr::Log::Error(std::string(path) + ".json:" + std::to_string(line) + ":" + std::to_string(col) +
                       ": malformed JSON: " + e.what());
        return;
    }
    for (auto [key, target] : {std::pair{"LikeUrl", &LikeUrl}, std::pair{"MoreGameUrl", &MoreGameUrl}}) {
        if (doc.is_object() && doc.contains(key) && doc[key].is_string()) {
            *target = doc[key].get<std::string>();
            if (std::string why = tr::WebAddressRefusal(*target); !why.empty())
                tr::Log::Warning(std::string(path) + ".json: \"" + key + "\" cannot be opened (" + why + ")");
        } else
            tr::Log::Warning(std::string(path) + ".json: \"" + key + "\" is missing or not a string");
    }
}

std::string AppConst::MissionAsset(MissionName name) {
    auto it = MissionAssets.find(name);
    return it != MissionAssets.end() ? it->second : std::string(MissionPath) + ToString(name);
}

bool AppConst::IsWebAddress(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

}  // namespace game
