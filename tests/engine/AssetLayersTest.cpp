// An asset store over layered roots: the first root that holds a file serves it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "tests/support/TempAssets.h"

using namespace tr;

namespace {

// The overlay's root comes first in the list, so it wins wherever both hold a path. The folders
// are declared before the store because members are built in that order and destroyed in reverse:
// the store needs their roots, and a codec owned by base, for as long as it lives.
struct AssetLayers : ::testing::Test {
    testing_support::TempAssets base, overlay;
    AssetStore assets{std::vector<std::string>{overlay.Root(), base.Root()}, &base.Codec()};

    // "(none)" means the prefab did not load, while an empty string means it loaded without a
    // name, so a failed comparison tells the two apart.
    std::string NameOf(const std::string& prefab) {
        PrefabPtr p = assets.LoadPrefab(prefab);
        return p ? p->root.value("name", "") : "(none)";
    }
};

}  // namespace

TEST_F(AssetLayers, TheFirstRootHoldingAFileServesItAndTheBaseServesTheRest) {
    base.Write("Prefabs/Missions/Mission1.json", R"({"name": "shipped"})");
    base.Write("Prefabs/Missions/Mission2.json", R"({"name": "shipped two"})");
    base.Picture("Sprites/dot.png", 2, 3);
    overlay.Write("Prefabs/Missions/Mission1.json", R"({"name": "test room"})");
    overlay.Write("Texts/Extra.json", "{}");
    LogCapture log;
    EXPECT_EQ(NameOf("Prefabs/Missions/Mission1"), "test room");
    EXPECT_EQ(NameOf("Prefabs/Missions/Mission2"), "shipped two");
    EXPECT_EQ(assets.LoadText("Texts/Extra"), "{}");
    ASSERT_NE(assets.LoadSprite("Sprites/dot"), nullptr);
    EXPECT_EQ(assets.LoadSprite("Sprites/dot")->texture->Width(), 2);
    EXPECT_TRUE(assets.Exists("Prefabs/Missions/Mission2", ".json"));
    EXPECT_TRUE(assets.Exists("Texts/Extra", ".json"));
    // Mission2 and the picture are missing from the overlay, yet falling through to the base logs
    // no error.
    EXPECT_EQ(log.Count(LogKind::Error), 0);
    // Missing from every root: one line, as with a single root.
    EXPECT_EQ(assets.LoadPrefab("Prefabs/Missions/Mission3"), nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Contains("prefab not found: 'Prefabs/Missions/Mission3'"));
    EXPECT_FALSE(assets.Exists("Prefabs/Missions/Mission3", ".json"));
}

TEST_F(AssetLayers, ListingsJoinEveryRootAndNameEachAssetOnce) {
    base.Write("Prefabs/Missions/Mission1.json", "{}");
    base.Write("Prefabs/Common/Keypad.json", "{}");
    base.Write("Sounds/0_click.wav", "x");
    overlay.Write("Prefabs/Missions/Mission1.json", "{}");
    overlay.Write("Prefabs/TestRooms/Plain.json", "{}");
    overlay.Write("Sounds/9_test.wav", "x");
    // Mission1 lies in both roots but is listed once, and the joined list is sorted by path, not
    // grouped by root.
    EXPECT_EQ(assets.ListTree("Prefabs", ".json"),
              (std::vector<std::string>{"Prefabs/Common/Keypad.json", "Prefabs/Missions/Mission1.json", "Prefabs/TestRooms/Plain.json"}));
    EXPECT_EQ(assets.ListFolder("Sounds", {".wav"}), (std::vector<std::string>{"Sounds/0_click", "Sounds/9_test"}));
    EXPECT_EQ(assets.ListFolder("Prefabs/TestRooms"), std::vector<std::string>{"Prefabs/TestRooms/Plain"});
}

TEST_F(AssetLayers, ALinkOutOfAnUpperRootIsRefusedLikeOneOutOfTheBase) {
    auto outside = std::filesystem::temp_directory_path() / ("tenrooms-layer-outside-" + std::to_string(::getpid()));
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "Secret.json") << R"({"name": "secret"})";
    std::filesystem::create_directory_symlink(outside, std::filesystem::path(overlay.Root()) / "Linked");
    base.Write("Linked/Secret.json", R"({"name": "base"})");
    LogCapture log;
    // The base holds a readable file at this very path, but a refusal in the upper root ends the
    // search instead of falling through to it.
    EXPECT_EQ(assets.LoadPrefab("Linked/Secret"), nullptr);
    EXPECT_TRUE(log.Contains("leaves the asset root"));
    // The checks above are EXPECTs, which carry on after a failure, so this clean-up is still
    // reached.
    std::filesystem::remove_all(outside);
}
