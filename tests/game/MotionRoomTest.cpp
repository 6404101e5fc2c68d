// The motion room played through its replay with real drags, drawn by the SDL backend headless;
// the replay's screenshots go to TR_SCREENS_DIR (tools/screenshots.sh) or a throw-away folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runner/GesturePointer.h"
#include "engine/runner/Replay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleEmitter.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/RoomHarness.h"

namespace {

const std::string kMotion = "UIRoot/Missions/MotionRoom/Room/";

struct MotionRoom : ::testing::Test, testing_support::RoomHarness {
    std::unique_ptr<tr::SdlPlatform> sdl;
    testing_support::TempFolder shots{"motion-shots"};

    void SetUp() override {
        sdl = std::make_unique<tr::SdlPlatform>(tr::SdlOptions{.headless = true});
        ASSERT_TRUE(sdl->Ok());
        adjustServices = [this](tr::Platform& p) { p.video = sdl->Services().video; };
        levelAssets[game::MissionName::Mission9] = "Prefabs/TestRooms/MotionRoom";
        tr::LogCapture log;
        OpenRoom(game::MissionName::Mission9);
        ASSERT_EQ(log.Count(tr::LogKind::Error), 0) << log.Lines()[0].message;  // the room's data loads clean
    }
    void TearDown() override {
        engine.reset();
        sdl.reset();
    }
    tr::Vec2 Anchored(const std::string& path) { return Obj(kMotion + path)->Layout().anchoredPosition; }
    // Plays the replay to its end with a scripted finger; returns the failure (empty on success).
    std::string PlayReplay(const std::string& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto script = tr::ParseReplay(text.str(), file, error);
        if (!script) return error;
        const char* dir = std::getenv("TR_SCREENS_DIR");
        std::filesystem::path out = dir ? std::filesystem::path(dir) / "en" : shots.Path();
        std::filesystem::create_directories(out);
        std::filesystem::path was = std::filesystem::current_path();
        std::filesystem::current_path(out);  // the replay names its screenshots relative to here
        tr::GesturePointer pointer(&platform.input);
        engine->SetInput(&pointer);
        tr::ReplayPlayer player(std::move(*script), *engine, pointer);
        while (pointer.Busy() || player.Advance()) engine->Step(1 / 60.0f, true);
        std::filesystem::current_path(was);
        return player.Failure();
    }
};

void ExpectNear(tr::Vec2 got, tr::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.5f);
    EXPECT_NEAR(got.y, want.y, 0.5f);
}

}  // namespace

TEST_F(MotionRoom, TheReplayDragsTheBlockTheGlassAndThePeephole) {
    tr::LogCapture log;
    EXPECT_EQ(PlayReplay(std::string(TR_FIXTURES_DIR) + "/levels/MotionRoom.replay"), "");
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
    ExpectNear(Anchored("Tray/Block"), {229, 0});  // at the stop, still in the groove
    // Chart 600 x 400 under a 200 x 150 glass at magnification 3: reach (266.7, 175) about (430, 700).
    ExpectNear(Anchored("Lens"), {430 + 800 / 3.0f, 700 + 175});
    ExpectNear(Anchored("Glass"), Anchored("Lens"));
    ExpectNear(Anchored("Glass/Enlarged"), {-800, -525});
    ExpectNear(Anchored("Peephole"), {1080, 380});
    EXPECT_EQ(Obj(kMotion + "Bubble"), nullptr);  // popped and removed
    EXPECT_EQ(Get<tr::Image>(kMotion + "Match")->m_OverrideSprite->path, "Sprites/Demo/motion_match_2");  // stays lit
    // The sparks' clip rectangle is the peephole's, wherever it went and whatever its size.
    auto corners = Obj(kMotion + "Peephole")->Layout().WorldCorners();
    tr::Material& m = Get<tr::ParticleEmitter>(kMotion + "Peephole/Sparks")->GetMaterial();
    EXPECT_FLOAT_EQ(m.GetFloat("_MinX"), corners[0].x);
    EXPECT_FLOAT_EQ(m.GetFloat("_MaxY"), corners[2].y);
}
