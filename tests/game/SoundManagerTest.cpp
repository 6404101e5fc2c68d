/*
 * Runs a SoundManager on the null platform, whose audio records each request as a line of text,
 * and compares those lines with what the game asked for. The clips are small placeholder files in
 * a temporary Sounds folder, and Init has to follow their writing because it loads them. The sound
 * switch is a static flag shared by the tests, so the fixture sets it before Init and turns it
 * back on afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/shell/AppConst.h"
#include "game/shell/SoundManager.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

struct SoundFixture : ::testing::Test {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;
    SoundManager* sound = nullptr;

    // Sorted by name, the default clips become 0_click, 1_level, 2_start, 3_pickup and
    // level04_string_e, because digits sort before letters. The switch is set before Init, which
    // starts the music when it is on. Clearing the events just before Init leaves only its own
    // requests in the record.
    void Start(bool soundOn, std::vector<std::string> clips = {"3_pickup", "level04_string_e", "1_level", "0_click", "2_start"}) {
        // Written out of order: the folder listing decides the indices.
        for (const std::string& clip : clips)
            files.Write(std::string("Sounds/") + clip + ".wav", "RIFF");
        AppConst::IsOpenSound = soundOn;
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{files.Root(), ""});
        sound = engine->GetScene().CreateObject("GameManager")->AddComponent<SoundManager>();
        platform.audio.ClearEvents();
        sound->Init();
    }
    // Without this a test that ends with the switch off would silence the ones that run after it.
    void TearDown() override { AppConst::IsOpenSound = true; }
    const std::vector<std::string>& Events() { return platform.audio.events; }
    // Compares whole lines, so "music 2_start" alone would not match "music 2_start from start".
    bool Heard(const std::string& e) {
        for (auto& x : Events())
            if (x == e) return true;
        return false;
    }
};

}  // namespace

TEST_F(SoundFixture, StartUpLoadsTheClipsInFolderOrderAndStartsTheStartMusic) {
    Start(true);
    ASSERT_EQ(sound->m_ACs.size(), 5u);  // a level's clips come after the four the game needs
    EXPECT_TRUE(Heard("music 2_start from start"));
    EXPECT_EQ(Events().back(), "music 2_start from start");
    platform.audio.ClearEvents();
    sound->PlayGameBGM();
    EXPECT_TRUE(Heard("music 1_level from start"));
    sound->PlayButtonEffect();
    sound->PlayButtonEffect();  // two quick clicks overlap
    sound->PlayGetItem();
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "one-shot 0_click"), 2);
    EXPECT_TRUE(Heard("one-shot 3_pickup"));
}

TEST_F(SoundFixture, WithTheSwitchOffNothingStartsButStopStillPauses) {
    Start(false);
    sound->PlayGameBGM();
    sound->PlayButtonEffect();
    sound->PlayGetItem();
    // Searches for a part of the line, so a start of this music in any form fails the test, not
    // just one from the beginning.
    for (auto& e : Events()) EXPECT_EQ(e.find("music 2_start"), std::string::npos) << e;
    EXPECT_FALSE(Heard("one-shot 0_click"));
    EXPECT_FALSE(Heard("music 1_level from start"));
    // Music needs the switch on to begin, so it is turned on here to give the first Stop something
    // to pause.
    AppConst::IsOpenSound = true;
    sound->PlayMainBGM();
    sound->Stop();
    AppConst::IsOpenSound = false;
    sound->Stop();
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "pause music"), 1);  // the second finds nothing playing
    EXPECT_TRUE(platform.audio.IsMusicPaused());
}

TEST_F(SoundFixture, ALevelPlaysItsOwnClipsByName) {
    Start(true);
    tr::LogCapture log;
    sound->PlayEffect("level04_string_e");
    sound->PlayEffect("level04_string_x");
    EXPECT_TRUE(Heard("one-shot level04_string_e"));
    // Stops the test before Lines()[0] is read from an empty log. The clip that exists must add no
    // line of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "Sounds/level04_string_x: no such sound clip");
    AppConst::IsOpenSound = false;
    platform.audio.ClearEvents();
    sound->PlayEffect("level04_string_e");
    EXPECT_TRUE(Events().empty());
}

TEST(SoundClips, ALevelsOwnClipsDoNotCountAsTheGamesFour) {
    // A missing pickup must still be named when levels bring clips of their own.
    struct Case {
        std::vector<std::string> clips;
        std::size_t own;
    };
    // The second case has five clips but only three of the game's four, so the result is 3 and not
    // 5. The third shows that names without the folder count the same way.
    const Case cases[] = {
        {{"Sounds/0_click", "Sounds/1_level", "Sounds/2_start", "Sounds/3_pickup"}, 4},
        {{"Sounds/0_click", "Sounds/1_level", "Sounds/2_start", "Sounds/level02_pry", "Sounds/level04_string_e"}, 3},
        {{"0_click", "level02_pry"}, 1},
        {{}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundManager::GameClipCount(c.clips), c.own) << c.clips.size() << " clips";
}

// Without the pickup, level04_shot is fourth in the sorted folder, exactly where 3_pickup would
// be. Picking clips by bare position would play the shot for a pickup. The test sets no switch
// itself and needs it on for the click to be heard.
TEST(SoundManagerClips, AMissingClipOfTheGameIsNamedAndNoLevelClipPlaysInItsPlace) {
    testing_support::TempAssets files;
    for (const char* clip : {"0_click", "1_level", "2_start", "level04_shot"})
        files.Write(std::string("Sounds/") + clip + ".wav", "RIFF");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    auto* sound = engine.GetScene().CreateObject("GameManager")->AddComponent<SoundManager>();
    tr::LogCapture log;
    sound->Init();
    EXPECT_TRUE(log.Contains("Sounds/3_pickup: missing"));
    platform.audio.ClearEvents();
    sound->PlayGetItem();
    // Shows that one missing clip leaves the others working. Comparing the whole event list also
    // proves that the pickup request left no trace.
    sound->PlayButtonEffect();
    EXPECT_EQ(platform.audio.events, std::vector<std::string>({"one-shot 0_click"}));  // the pickup plays nothing
}
