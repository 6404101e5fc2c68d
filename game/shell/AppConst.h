#pragma once
// The game's configuration: asset folders, the sound switch and the two store addresses.
#include <cstddef>
#include <map>
#include <string>

#include "game/shell/Names.h"

namespace tr {
class AssetStore;
}

namespace game {

/// Number of language columns of the text table: Chinese, English, German, Russian, French,
/// Japanese, Korean.
constexpr std::size_t kLanguageColumns = 7;

struct AppConst {
    static constexpr const char* WindowPath = "Prefabs/Windows/";
    static constexpr const char* MissionPath = "Prefabs/Missions/";
    static constexpr const char* TextsPath = "Texts/";
    static constexpr const char* SoundPath = "Sounds/";
    /// The clips the game itself plays, by name under SoundPath; levels may add their own beside them.
    static constexpr const char* CoreSoundClips[4] = {"0_click", "1_level", "2_start", "3_pickup"};
    /// Levels loaded from another prefab than MissionPath + their name; empty in the game (tests
    /// play rooms of their own in the level slots).
    static inline std::map<MissionName, std::string> MissionAssets;
    /// Asset path of the level's prefab.
    static std::string MissionAsset(MissionName name);
    /// The sound switch; replaced at start-up by the stored "Sound" value.
    static inline bool IsOpenSound = true;
    /// The game's store page and the maker's catalogue page, read from the configuration asset.
    static inline std::string LikeUrl;
    static inline std::string MoreGameUrl;

    /// Reads the two addresses from "Config/StoreLinks" (once, at start-up); a missing entry is a
    /// warning and leaves the address empty, which opens nothing.
    static void LoadStoreLinks(tr::AssetStore& assets);
    /// True for an http or https address, the only kind the game opens.
    static bool IsWebAddress(const std::string& url);
};

}  // namespace game
