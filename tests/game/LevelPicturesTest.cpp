// The pictures around a level change: the next level's are made while the current one plays, so
// entering it decodes nothing; the pictures of a level left go, but for those the next screen shows.
#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "engine/ui/Image.h"
#include "game/shell/MissionManager.h"
#include "tests/support/GameHarness.h"

using namespace game;

namespace {

// The real decoder, counting what it decodes.
class CountingCodec : public tr::IImageCodec {
public:
    bool LoadPng(const std::string& file, tr::DecodedImage& out, std::string& error) override {
        Count(file);
        return m_real.LoadPng(file, out, error);
    }
    bool SavePng(const std::string& file, const tr::DecodedImage& image) override { return m_real.SavePng(file, image); }
    bool LoadPngPixels(const std::string& file, int width, int height, std::vector<tr::Rgba8>& out, std::string& error) override {
        Count(file);
        return m_real.LoadPngPixels(file, width, height, out, error);
    }
    int Total() {
        std::lock_guard lock(m_mutex);
        return m_total;
    }
    int Of(const std::string& name) {
        std::lock_guard lock(m_mutex);
        return m_byName[name];
    }

private:
    void Count(const std::string& file) {
        std::lock_guard lock(m_mutex);
        ++m_total;
        ++m_byName[file.substr(file.rfind('/') + 1)];
    }
    tr::SdlImageCodec m_real;
    std::mutex m_mutex;
    int m_total = 0;
    std::map<std::string, int> m_byName;
};

// A level of its own pictures: two shown at once (one shared with the level before), one behind
// a closed panel.
std::string PictureLevel(const std::string& name, const std::string& own, const std::string& shared) {
    return R"({"name": ")" + name + R"(", "layout": {"stretch": true}, "components": [{"type": "MissionBase", "m_ChatDatas": [{}]}],
      "children": [
        {"name": "Room", "layout": {"anchor": [0, 0], "pivot": [0, 0], "size": [1600, 1080]},
         "components": [{"type": "Image", "m_Sprite": "Sprites/LevelPictures/)" + own + R"(_room"}]},
        {"name": "Shared", "layout": {"size": [200, 200]}, "components": [{"type": "Image", "m_Sprite": "Sprites/LevelPictures/)" + shared + R"("}]},
        {"name": "Panel", "active": false, "layout": {"stretch": true}, "components": [{"type": "PanelBase"}],
         "children": [{"name": "Close", "components": [{"type": "Image", "m_Sprite": "Sprites/LevelPictures/)" + own + R"(_close"}]}]}]})";
}

struct LevelPictures : ::testing::Test {
    testing_support::GameHarness h;
    CountingCodec codec;

    void SetUp() override {
        namespace fs = std::filesystem;
        fs::path root = testing_support::TestAssetRoot();
        fs::create_directories(root / "Sprites/LevelPictures");
        auto picture = [&](const std::string& name, tr::Rgba8 c) {
            tr::DecodedImage img{64, 32, {}};
            for (int i = 0; i < 64 * 32; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
            tr::SdlImageCodec().SavePng((root / "Sprites/LevelPictures" / (name + ".png")).string(), img);
        };
        for (const char* level : {"a", "b", "c"}) {
            picture(std::string(level) + "_room", {10, 20, 30, 255});
            picture(std::string(level) + "_close", {40, 50, 60, 255});
        }
        picture("ab", {70, 80, 90, 255});
        picture("bc", {100, 110, 120, 255});
        fs::create_directories(root / "Prefabs/LevelPictures");
        std::ofstream(root / "Prefabs/LevelPictures/A.json") << PictureLevel("LevelA", "a", "ab");
        std::ofstream(root / "Prefabs/LevelPictures/B.json") << PictureLevel("LevelB", "b", "ab");
        std::ofstream(root / "Prefabs/LevelPictures/C.json") << PictureLevel("LevelC", "c", "bc");
        // The last three levels, so that the last has no next one.
        h.levelAssets = {{MissionName::Mission8, "Prefabs/LevelPictures/A"},
                         {MissionName::Mission9, "Prefabs/LevelPictures/B"},
                         {MissionName::Mission10, "Prefabs/LevelPictures/C"}};
        h.adjustServices = [this](tr::Platform& p) { p.images = &codec; };
        h.Launch();
        Draw(1);
    }
    void Draw(int frames) {
        for (int i = 0; i < frames; ++i) h.engine->Step(1 / 60.0f, true);
    }
    tr::AssetStore& Assets() { return h.engine->Assets(); }
    std::vector<std::string> HeldAhead() {
        std::vector<std::string> paths;
        for (const tr::SpritePtr& s : Assets().HeldAhead()) paths.push_back(s->path);
        return paths;
    }
    // The level's pictures loaded now, by name.
    std::map<std::string, std::weak_ptr<tr::Texture>> Loaded() {
        std::map<std::string, std::weak_ptr<tr::Texture>> out;
        for (const tr::SpritePtr& s : Assets().LoadedSprites())
            if (s->path.rfind("Sprites/LevelPictures/", 0) == 0) out[s->path.substr(22)] = s->texture;
        return out;
    }
};

}  // namespace

TEST_F(LevelPictures, TheNextLevelsAreMadeWhileOneIsPlayedSoEnteringItDecodesNothing) {
    tr::LogCapture log;
    h.Game()->StartMission(MissionName::Mission8);
    Draw(4);
    Assets().WaitAhead();
    EXPECT_EQ(MissionManager::Instance->AheadLevel(), MissionName::Mission9);
    // What level 9 shows as it opens, and the dark mask over it; its closed panel's picture
    // waits until it is opened.
    EXPECT_EQ(HeldAhead(), (std::vector<std::string>{"Sprites/LevelPictures/b_room", "Sprites/LevelPictures/ab",
                                                     "Sprites/Common/white"}));
    for (const tr::SpritePtr& s : Assets().HeldAhead()) EXPECT_TRUE(s->texture->PixelsReady()) << s->path;
    EXPECT_TRUE(Assets().AheadDone());

    int before = codec.Total();
    h.Game()->GoNext();
    Draw(1);
    EXPECT_EQ(codec.Total(), before) << "entering level 9 decoded pictures";
    EXPECT_EQ(codec.Of("b_room.png"), 1);
    EXPECT_EQ(codec.Of("ab.png"), 1);  // shown by both levels, decoded once

    // Once in level 9, level 10's pictures are made in turn, and the last level has none ahead.
    Draw(4);
    Assets().WaitAhead();
    EXPECT_EQ(HeldAhead(), (std::vector<std::string>{"Sprites/LevelPictures/c_room", "Sprites/LevelPictures/bc",
                                                     "Sprites/Common/white"}));
    h.Game()->GoNext();
    Draw(4);
    EXPECT_EQ(MissionManager::Instance->AheadLevel(), std::nullopt);
    EXPECT_TRUE(HeldAhead().empty());
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(LevelPictures, ALeftLevelsPicturesGoButThoseTheNextScreenShows) {
    struct Case {
        const char* leave;
        std::vector<std::string> kept;  // of the pictures loaded before leaving
    };
    const Case cases[] = {
        {"next level", {"ab", "b_room"}},
        {"start window", {}},
    };
    for (const Case& c : cases) {
        h.Launch();
        Draw(1);
        h.Game()->StartMission(MissionName::Mission8);
        Draw(4);
        Assets().WaitAhead();
        if (tr::SceneObject* panel = h.Obj("UIRoot/Missions/LevelA/Panel")) panel->SetActive(true);  // a_close is drawn too
        Draw(2);
        std::map<std::string, std::weak_ptr<tr::Texture>> loaded = Loaded();
        ASSERT_EQ(loaded.size(), 4u) << c.leave;  // a_room, a_close, ab, and b_room made ahead
        if (std::string(c.leave) == "next level")
            h.Game()->GoNext();
        else
            h.Game()->BackToStart();
        Draw(4);
        for (auto& [name, texture] : loaded) {
            bool kept = std::find(c.kept.begin(), c.kept.end(), name) != c.kept.end();
            EXPECT_EQ(!texture.expired(), kept) << c.leave << ": " << name;
        }
    }
}

TEST_F(LevelPictures, LeavingOrQuittingWhileTheNextLevelsAreMadeIsSafe) {
    struct Case {
        const char* how;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"back to the start window", [&] { h.Game()->BackToStart(); }},
        {"on to the next level", [&] { h.Game()->GoNext(); }},
        {"quit", [&] { h.engine.reset(); }},
    };
    for (const Case& c : cases) {
        h.Launch();
        Draw(1);
        tr::LogCapture log;
        h.Game()->StartMission(MissionName::Mission8);
        Draw(3);  // the decoding ahead has just been asked for
        c.act();
        if (h.engine) {
            Draw(4);
            Assets().WaitAhead();
        }
        EXPECT_EQ(log.Count(tr::LogKind::Error), 0) << c.how;
    }
}
