// Draws the screens of the level framework as a player sees them, headless through the SDL
// backend, in English and Chinese: tools/screenshots.sh runs it. Not part of the test suite.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runner/Engine.h"
#include "engine/ui/FontService.h"
#include "game/shell/UIRoot.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/RoomHarness.h"

namespace {

struct Screen : ::testing::TestWithParam<const char*>, testing_support::RoomHarness {
    std::unique_ptr<tr::SdlPlatform> sdl;

    void SetUp() override {
        tr::SdlOptions options;
        options.headless = true;
        sdl = std::make_unique<tr::SdlPlatform>(options);
        ASSERT_TRUE(sdl->Ok());
        adjustServices = [this](tr::Platform& p) {
            tr::Platform real = sdl->Services();
            p.video = real.video;
            p.fonts = real.fonts;
        };
        tr::Options language;
        language.lang = GetParam();
        tr::FontService::SetTextLanguage(GetParam());
        Launch(language);
        Game()->StartMission(game::MissionName::Mission5);
        Frames(1);
    }
    void TearDown() override {
        engine.reset();
        sdl.reset();
    }
    void Shoot(const std::string& name) {
        const char* dir = std::getenv("TR_SCREENS_DIR");
        std::filesystem::path out = std::filesystem::path(dir ? dir : "screenshots") / GetParam();
        std::filesystem::create_directories(out);
        engine->Step(1 / 60.0f, true);
        EXPECT_TRUE(engine->SaveScreenshot((out / (name + ".png")).string()));
    }
};

}  // namespace

TEST_P(Screen, DialogueMidLineWithTwoSpeakers) {
    Tap(kChat + "/Catcher");  // the first line whole
    Tap(kChat + "/Catcher");  // Pip answers
    Seconds(1.0f);
    Shoot("dialogue");
}

TEST_P(Screen, InventoryWithFiveItemsAndTheBigView) {
    ReadDialogue();
    for (const char* item : {"Key", "Note", "Hook", "Box", "Rope"}) Take(item);
    Seconds(0.7f);
    TapItem("Rope");
    Seconds(0.3f);
    Shoot("inventory");
}

TEST_P(Screen, HintWindow) {
    ReadDialogue();
    Tap("UIRoot/Top/Help");
    Seconds(1.1f);
    Shoot("hints");
}

TEST_P(Screen, LeaveLevelBox) {
    ReadDialogue();
    Tap("UIRoot/Top/Home");
    Seconds(1.1f);
    Shoot("leave");
}

TEST_P(Screen, CongratulationBox) {
    ReadDialogue();
    Game()->m_UIRoot->ShowCongratulation();
    Seconds(1.1f);
    Shoot("congratulation");
}

INSTANTIATE_TEST_SUITE_P(Languages, Screen, ::testing::Values("en", "zh"));

struct LockScreen : Screen {};

TEST_P(LockScreen, BoxLockWheelsAndKeypad) {
    engine->Step(1 / 60.0f, false);
    Game()->BackToStart();
    Game()->StartMission(game::MissionName::Mission6);
    ReadDialogue();
    const std::string room = "UIRoot/Missions/LockRoom/Room/";
    Tap(room + "OpenBox");
    Tap(room + "BoxPop/Padlock");
    Tap(room + "BoxPop/Wheels/W0/Touch");
    Tap(room + "BoxPop/Wheels/W1/Touch");
    Tap(room + "BoxPop/Wheels/W1/Touch");
    Seconds(0.3f);
    Shoot("lock_wheels");
    Tap("UIRoot/Top/PopClose");
    Tap("UIRoot/Top/PopClose");
    Tap(room + "OpenPad");
    for (const char* k : {"1", "2", "7"}) Tap(room + "PadPop/Keypad/Key" + k);
    Seconds(0.2f);
    Shoot("lock_keypad");
}

INSTANTIATE_TEST_SUITE_P(Languages, LockScreen, ::testing::Values("en"));
