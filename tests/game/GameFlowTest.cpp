/*
 * Plays the game from launch to ending on a null platform and checks what is on screen, what is
 * stored and which sounds were played. Most tests seed the unlocked levels, launch, enter a level
 * by its card and then tap or call the game manager. Time moves only when a test steps it with
 * Frames or Seconds, so fades and flying boxes can be looked at halfway. Progress is kept in
 * settings keyed "Mission1" to "Mission10", which have to be set before Launch for the start
 * window to open on the right card.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/StatsLog.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PopBase.h"
#include "game/shell/LanguageManager.h"
#include "game/framework/MissionBase.h"
#include "game/shell/MissionManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowManager.h"
#include "game/windows/Window_Start.h"
#include "tests/support/GameHarness.h"

using namespace game;

namespace {

// The box path is the outer object; its Title and Box children are what move on and off the
// screen.
const std::string kStart = "UIRoot/Windows/Window_Start";
const std::string kBox = "UIRoot/Top/Dialog";

struct GameFlow : ::testing::Test, testing_support::GameHarness {
    // An object counts as shown only when its parents are active too. A path that leads nowhere
    // reads as hidden, so a misspelt path would satisfy an EXPECT_FALSE.
    bool Shown(const std::string& path) { return Obj(path) && Obj(path)->ActiveInHierarchy(); }
    std::string CurrentLevel() {
        // Gives "none" both before there is a mission manager and while no level is loaded.
        MissionBase* m = MissionManager::Instance ? MissionManager::Instance->m_MissionNow.Get() : nullptr;
        return m ? ToString(m->m_MissionName) : "none";
    }
    // The path must lead to an object with a Text component. The object may be hidden, which lets
    // tests read the start window's badge behind a level.
    std::string Text(const std::string& path) { return Get<tr::Text>(path)->GetText(); }
    // Searches the audio events from the newest back for a track begun from its start, and passes
    // over other music events. Returns the whole event line, or an empty string when there is none
    // since the events were last cleared.
    std::string LastMusic() {
        auto& e = platform.audio.events;
        auto it = std::find_if(e.rbegin(), e.rend(), [](const std::string& s) {
            return s.rfind("music ", 0) == 0 && s.find(" from start") != std::string::npos;
        });
        return it == e.rend() ? "" : *it;
    }
    // Reads the stats log back from the data folder, so it proves that the event was written out.
    // The levels come in the order they were finished, counted from 1.
    std::vector<int> FinishedLevels() {
        std::vector<int> out;
        for (const auto& line : tr::StatsLog::ReadAll(data.Path().string()))
            if (line["event"] == "mission_finished") out.push_back(line["params"]["mission_index"].get<int>());
        return out;
    }
    // Starts a level from its card, as a player does.
    void PlayLevel(int number) {
        // All levels up to the wanted one are unlocked because the start window opens on the last
        // unlocked card; PlayLevel(3) stores Mission1 to Mission3 and taps card 3. A failed ASSERT
        // in here leaves only this function, and the calling test goes on.
        for (int i = 1; i <= number; ++i) Preset("Mission" + std::to_string(i), 1);
        Launch();
        ASSERT_TRUE(Tap(kStart + "/Card/Picture"));
        ASSERT_EQ(CurrentLevel(), "Mission" + std::to_string(number));
    }
};

}  // namespace

TEST_F(GameFlow, AFirstLaunchOpensLevelOneWithSoundAndTheStartWindow) {
    Launch();
    ASSERT_NE(Game(), nullptr);
    // The managers live on the game manager's object, in the order they are made.
    tr::SceneObject* go = Obj("GameManager");
    // Component 0 is the game manager and the four others follow it.
    ASSERT_EQ(go->ComponentCount(), 5u);
    EXPECT_EQ(go->ComponentAt(1), WindowManager::Instance);
    EXPECT_EQ(go->ComponentAt(2), LanguageManager::Instance);
    EXPECT_EQ(go->ComponentAt(3), MissionManager::Instance);
    EXPECT_EQ(go->ComponentAt(4), SoundManager::Instance);
    EXPECT_EQ(Game()->m_UIRoot.Get(), UIRoot::Instance);
    EXPECT_EQ(Settings().GetInt("Mission1", 0), 1);
    // Locked levels have no key at all, which is stricter than a stored 0.
    for (int i = 2; i <= 10; ++i) EXPECT_FALSE(Settings().HasKey("Mission" + std::to_string(i)));
    EXPECT_TRUE(AppConst::IsOpenSound);
    EXPECT_EQ(LastMusic(), "music 2_start from start");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_EQ(Game()->m_WindowStart.Get(), Get<Window_Start>(kStart));
    for (const char* hidden : {"Help", "Home", "PanelClose", "PopClose", "Dialog"}) EXPECT_FALSE(Shown(std::string("UIRoot/Top/") + hidden)) << hidden;
    EXPECT_TRUE(Reaches(kStart + "/Card/Picture"));
}

// The first launch creates the settings, and the second must find the 0 written between them. The
// audio events are cleared in between, or the first launch's music would still be the last one
// found.
TEST_F(GameFlow, AStoredSoundSwitchIsReadAtStartUp) {
    Launch();
    Settings().SetInt("Sound", 0);
    platform.audio.ClearEvents();
    Launch();
    EXPECT_FALSE(AppConst::IsOpenSound);
    EXPECT_EQ(LastMusic(), "");
    EXPECT_EQ(Settings().GetInt("Mission1", 0), 1);
}

TEST_F(GameFlow, TheCardStartsTheLevelWithItsButtonsAndMusic) {
    PlayLevel(1);
    EXPECT_TRUE(Shown("UIRoot/Missions/Mission1"));
    EXPECT_FALSE(Shown(kStart));
    EXPECT_TRUE(Shown("UIRoot/Top/Help"));
    EXPECT_TRUE(Shown("UIRoot/Top/Home"));
    EXPECT_EQ(LastMusic(), "music 1_level from start");
}

// A failed load must leave the player where they were: no current level, no level buttons, start
// music still on and the card still able to take a tap.
TEST_F(GameFlow, AMissingLevelIsLoggedOnceAndThePlayerStaysAtTheStartWindow) {
    levelAssets[MissionName::Mission8] = "Prefabs/TestRooms/NoSuchRoom";  // a slot whose prefab is not there
    Launch();
    tr::LogCapture log;
    Game()->StartMission(MissionName::Mission8);
    // The message splits the asset path at its last slash: the folder comes before the Chinese
    // text and the prefab's name after it.
    EXPECT_TRUE(log.Contains("Prefabs/TestRooms/下不存在关卡预制体NoSuchRoom", tr::LogKind::Error));
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
    EXPECT_EQ(CurrentLevel(), "none");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown("UIRoot/Top/Help"));
    EXPECT_FALSE(Shown("UIRoot/Top/Home"));
    EXPECT_EQ(LastMusic(), "music 2_start from start");
    EXPECT_TRUE(Reaches(kStart + "/Card/Picture"));
}

TEST_F(GameFlow, LeavingTheLastBuiltLevelFallsBackToTheStartWindowEveryTime) {
    levelAssets[MissionName::Mission8] = "Prefabs/TestRooms/NoSuchRoom";  // the level after 7 is not built
    PlayLevel(7);  // the shipped level 1, mid-story
    tr::LogCapture log;
    // The next level is unlocked even though its prefab cannot be loaded, so the start window
    // comes back on card 8 with no level behind it.
    Game()->GoNext();
    EXPECT_TRUE(log.Contains("Prefabs/TestRooms/下不存在关卡预制体NoSuchRoom", tr::LogKind::Error));
    EXPECT_EQ(log.Count(tr::LogKind::Error), 1);
    EXPECT_EQ(Settings().GetInt("Mission8", 0), 1);  // the card stays unlocked for when the room lands
    EXPECT_EQ(CurrentLevel(), "none");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_EQ(Text(kStart + "/Card/Badge/Numeral"), "Ⅷ");
    for (const char* hidden : {"Top/Help", "Top/Home", "Top/PanelClose", "Top/PopClose", "Windows/Window_Bag", "Windows/Window_Chat"})
        EXPECT_FALSE(Shown(std::string("UIRoot/") + hidden)) << hidden;
    EXPECT_EQ(LastMusic(), "music 2_start from start");
    // The fade from black takes 2 s, so by now even a fade that had started would be over.
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(Get<tr::Image>("UIRoot/Top/DarkMask")->Alpha(), 0.0f);  // no black screen left
    EXPECT_EQ(Obj("UIRoot/Missions")->ChildCount(), 0u);

    // Its card leads back to the same start window, never into an empty room.
    ASSERT_TRUE(Tap(kStart + "/Card/Picture"));
    // One more error for the second attempt: each failed load logs once.
    EXPECT_EQ(log.Count(tr::LogKind::Error), 2);
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown("UIRoot/Top/Home"));
    EXPECT_TRUE(Reaches(kStart + "/Card/Picture"));
}

// The story window is used again for each visit, so what the second speaker left behind, name and
// portrait, has to be gone when the story starts over.
TEST_F(GameFlow, LeavingMidStoryClosesItAndTheNextVisitTellsItFromTheFirstLine) {
    Launch();
    Game()->StartMission(MissionName::Mission5);  // the test room: Ada, then Pip on the other side
    const std::string chat = "UIRoot/Windows/Window_Chat";
    Frames(1);
    // Two taps take the story from Ada's line to Pip's, who speaks from the other side, in Tag1.
    Tap(chat + "/Catcher");
    Tap(chat + "/Catcher");
    ASSERT_EQ(Text(chat + "/Box/Tag1/Name"), "Pip");
    Game()->BackToStart();  // what Yes in the leave-level box runs
    EXPECT_FALSE(Shown(chat));
    EXPECT_TRUE(Shown(kStart));

    Game()->StartMission(MissionName::Mission5);
    EXPECT_TRUE(Shown(chat));
    Frames(1);
    EXPECT_EQ(Text(chat + "/Box/Tag0/Name"), "Ada");
    EXPECT_EQ(Text(chat + "/Box/Tag1/Name"), "");
    EXPECT_EQ(Get<tr::Image>(chat + "/Portrait1")->GetSprite(), nullptr);  // no old portrait
    // The line has 30 characters and must stand there in full after this time.
    Seconds(3.1f);
    EXPECT_EQ(Text(chat + "/Box/Line"), "Thirty characters on one line.");
}

// The new level is current as soon as GoNext returns, while the mask is still fully black. At 1 s
// half of the 2 s fade is done, so alpha is 0.5, with 0.02 allowed for the size of a frame; at
// 2.05 s it is exactly 0.
TEST_F(GameFlow, FinishingALevelUnlocksAndLoadsTheNextBehindABlackScreen) {
    PlayLevel(3);
    Game()->GoNext();
    EXPECT_EQ(Settings().GetInt("Mission4", 0), 1);
    EXPECT_EQ(FinishedLevels(), std::vector<int>{3});
    EXPECT_EQ(CurrentLevel(), "Mission4");
    EXPECT_FALSE(Shown(kStart));
    tr::Image* mask = Get<tr::Image>("UIRoot/Top/DarkMask");
    EXPECT_FLOAT_EQ(mask->Alpha(), 1.0f);
    Seconds(1);
    EXPECT_NEAR(mask->Alpha(), 0.5f, 0.02f);  // linear over 2 s
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(mask->Alpha(), 0.0f);
    Frames(1);
    EXPECT_EQ(Obj("UIRoot/Missions")->ChildCount(), 1u);  // the old level is gone
    // The hidden start window now points at level 4.
    EXPECT_EQ(Game()->m_WindowStart->m_index, 3);
    EXPECT_EQ(Text(kStart + "/Card/Badge/Numeral"), "Ⅳ");
}

// A panel and a close-up are left open on purpose. If their stack entries outlived the level, the
// close buttons would stay up and the back key would act on objects that are gone.
TEST_F(GameFlow, ANewLevelStartsWithNothingOpen) {
    PlayLevel(1);
    Get<PanelBase>("UIRoot/Missions/Mission1/Panel")->Open();
    Get<PopBase>("UIRoot/Missions/Mission1/Pop")->Open();
    ASSERT_TRUE(Shown("UIRoot/Top/PanelClose"));
    ASSERT_TRUE(Shown("UIRoot/Top/PopClose"));
    Game()->GoNext();
    Frames(1);
    EXPECT_FALSE(Shown("UIRoot/Top/PanelClose"));
    EXPECT_FALSE(Shown("UIRoot/Top/PopClose"));
    EXPECT_TRUE(UIRoot::Instance->m_PanelCloseStacks.empty());
    EXPECT_TRUE(UIRoot::Instance->m_PopCloseStacks.empty());
    EXPECT_EQ(Obj("UIRoot/Missions/Mission1"), nullptr);
    EXPECT_FALSE(Shown("UIRoot/Missions/Mission2/Panel"));
    Back();  // nothing left for the back key to close
    EXPECT_EQ(CurrentLevel(), "Mission2");
}

TEST_F(GameFlow, FinishingAnOldLevelAgainMovesTheCarouselToTheOneAfterIt) {
    // With four levels unlocked the carousel opens on level 4, so two steps back lead to level 2.
    for (int i = 1; i <= 4; ++i) Preset("Mission" + std::to_string(i), 1);
    Launch();
    Tap(kStart + "/Previous");
    Tap(kStart + "/Previous");  // back to level 2
    Seconds(0.3f);
    Tap(kStart + "/Card/Picture");
    ASSERT_EQ(CurrentLevel(), "Mission2");
    Game()->GoNext();
    EXPECT_EQ(CurrentLevel(), "Mission3");
    // m_index counts from 0, so 2 is level 3. The carousel follows the level just loaded and not
    // the highest one unlocked, which is 4 here.
    EXPECT_EQ(Game()->m_WindowStart->m_index, 2);
    EXPECT_EQ(FinishedLevels(), std::vector<int>{2});
}

TEST_F(GameFlow, TheLastLevelEndsInTheCongratulationBox) {
    PlayLevel(10);
    tr::SettingsStore& settings = Settings();
    // PlayLevel stored this key, so it is removed first; otherwise the check below could not tell
    // an old value from one written by GoNext.
    Settings().DeleteKey("Mission10");
    Game()->GoNext();
    EXPECT_EQ(FinishedLevels(), std::vector<int>{10});
    EXPECT_FALSE(settings.HasKey("Mission10"));  // nothing is written after the last level
    EXPECT_EQ(CurrentLevel(), "Mission10");      // the room stays behind the box
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(Text(kBox + "/Title/Text"), "Congratulations!");
    EXPECT_TRUE(Shown(kBox + "/Title"));  // on its banner
    EXPECT_EQ(Text(kBox + "/Box/Buttons/Yes/Caption"), "Yes");
    EXPECT_EQ(Text(kBox + "/Box/Buttons/Cancel/Caption"), "Cancel");
    // The box drops in from above the screen, so it gets time to arrive before its button is
    // tapped.
    Seconds(1);
    ASSERT_TRUE(Tap(kBox + "/Box/Buttons/Yes"));
    EXPECT_TRUE(platform.system.openedUrls.empty());  // only once the box has flown out
    Seconds(0.5f);
    EXPECT_EQ(platform.system.openedUrls, std::vector<std::string>{AppConst::LikeUrl});
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(CurrentLevel(), "none");
    EXPECT_TRUE(Shown(kStart));
    EXPECT_FALSE(Shown("UIRoot/Top/Home"));
    EXPECT_EQ(LastMusic(), "music 2_start from start");
}

// Cancel leaves the level here too and only skips the web page, while in the box behind the Home
// button Cancel keeps the level.
TEST_F(GameFlow, CancelInTheCongratulationBoxOnlyReturnsToTheStart) {
    PlayLevel(10);
    Game()->GoNext();
    Seconds(1);
    Tap(kBox + "/Box/Buttons/Cancel");
    Seconds(0.5f);
    EXPECT_TRUE(platform.system.openedUrls.empty());
    EXPECT_TRUE(Shown(kStart));
    EXPECT_EQ(LastMusic(), "music 2_start from start");
}

TEST_F(GameFlow, TheHomeButtonAsksFirstAndCancelKeepsTheLevel) {
    PlayLevel(2);
    Game()->GoNext();  // a congratulation-free box later must still have an empty title
    // Waits until the 2 s fade from black is over before Home is tapped.
    Seconds(2.1f);
    Tap("UIRoot/Top/Home");
    EXPECT_TRUE(Shown(kBox));
    EXPECT_EQ(Text(kBox + "/Title/Text"), "");
    EXPECT_FALSE(Obj(kBox + "/Title")->ActiveSelf());  // no empty banner
    EXPECT_EQ(Text(kBox + "/Box/Content"), "Leave this room? Your progress here will not be kept.");
    Seconds(1);
    Tap(kBox + "/Box/Buttons/Cancel");
    Seconds(0.5f);
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(CurrentLevel(), "Mission3");
    EXPECT_TRUE(Shown("UIRoot/Top/Home"));

    Tap("UIRoot/Top/Home");
    Seconds(1);
    Tap(kBox + "/Box/Buttons/Yes");
    Seconds(0.5f);
    EXPECT_EQ(CurrentLevel(), "none");
    // One frame is given for the room's object to go before the children are counted.
    Frames(1);
    EXPECT_EQ(Obj("UIRoot/Missions")->ChildCount(), 0u);
    EXPECT_TRUE(Shown(kStart));
    EXPECT_EQ(Text(kStart + "/Card/Badge/Numeral"), "Ⅲ");  // the level last unlocked
    for (const char* hidden : {"Help", "Home", "PanelClose", "PopClose"}) EXPECT_FALSE(Shown(std::string("UIRoot/Top/") + hidden)) << hidden;
}

// Yes is pressed 0.2 s into the drop. The level is still there 0.45 s after the press and gone at
// 0.55 s, so the action runs when the half second of flying out has passed, not when the button is
// pressed.
TEST_F(GameFlow, YesWhileTheBoxDropsJumpsItInPlaceAndActsHalfASecondLater) {
    PlayLevel(1);
    Tap("UIRoot/Top/Home");  // the box starts opening on the release frame
    EXPECT_TRUE(OffScreen(kBox + "/Box"));  // it drops in from above the screen
    Seconds(0.2f);
    // The handler is called directly because the button is still moving and not yet at its resting
    // place.
    Game()->m_UIRoot->Btn_CWYes();
    // The opening completed at once: title and box are in their shown places, then fly out.
    EXPECT_FLOAT_EQ(Obj(kBox + "/Title")->Layout().anchoredPosition.y, 277.0f);
    EXPECT_FLOAT_EQ(Obj(kBox + "/Box")->Layout().anchoredPosition.y, 0.0f);
    Seconds(0.45f);
    EXPECT_EQ(CurrentLevel(), "Mission1");
    Seconds(0.1f);
    EXPECT_EQ(CurrentLevel(), "none");
    // Back at its hidden places for the next opening, wholly above the screen.
    EXPECT_TRUE(OffScreen(kBox + "/Title"));
    EXPECT_TRUE(OffScreen(kBox + "/Box"));
}

TEST_F(GameFlow, OnlyTheFirstPressOfTheBoxCounts) {
    PlayLevel(10);
    Game()->GoNext();
    Seconds(1);
    Game()->m_UIRoot->Btn_CWYes();
    Seconds(0.2f);
    Game()->m_UIRoot->Btn_CWCancel();  // ignored: the box is already closing
    Seconds(0.4f);
    // It is now 0.6 s since Yes, past the half second after which its action runs. One opened page
    // shows that Yes took effect once, and that Cancel neither replaced nor repeated it.
    EXPECT_EQ(platform.system.openedUrls.size(), 1u);
    EXPECT_TRUE(Shown(kStart));
    // A later box starts clean: its Cancel runs nothing left over from this one.
    Tap(kStart + "/Card/Picture");
    Tap("UIRoot/Top/Home");
    Seconds(1);
    Tap(kBox + "/Box/Buttons/Cancel");
    Seconds(0.6f);
    EXPECT_EQ(CurrentLevel(), "Mission10");
    EXPECT_EQ(platform.system.openedUrls.size(), 1u);
}

TEST_F(GameFlow, TheBoxSpeaksThePlayersLanguage) {
    tr::Options zh;
    zh.lang = "zh-CN";
    Launch(zh);
    Tap(kStart + "/Card/Picture");
    Tap("UIRoot/Top/Home");
    EXPECT_EQ(Text(kBox + "/Box/Content"), "要离开这个房间吗？这里的进度不会保存。");
    EXPECT_EQ(Text(kBox + "/Box/Buttons/Yes/Caption"), "确定");
    EXPECT_EQ(Text(kBox + "/Box/Buttons/Cancel/Caption"), "取消");
}

// A line can be made of several runs, so the runs are joined by their line number before looking
// at where the break fell. The second line must begin with the whole word 保存.
TEST_F(GameFlow, TheBoxNeverBreaksAJapaneseWordKeptTogether) {
    tr::Options ja;
    ja.lang = "ja";
    Launch(ja);
    Tap(kStart + "/Card/Picture");
    Tap("UIRoot/Top/Home");
    const tr::TextLayout& laid = Get<tr::Text>(kBox + "/Box/Content")->CurrentLayout();
    std::vector<std::string> lines(static_cast<std::size_t>(laid.lines));
    for (const tr::LaidRun& run : laid.runs) lines[static_cast<std::size_t>(run.line)] += run.text;
    // Stops the test unless there are two lines, so lines[1] exists below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("保存", 0), 0u) << lines[0] << " / " << lines[1];  // not 保 / 存
}

TEST_F(GameFlow, TheBackKeyNeverLeavesTheGame) {
    Launch();
    tr::LogCapture log;
    Back();
    EXPECT_TRUE(Shown(kStart));
    Tap(kStart + "/Card/Picture");
    Back();  // nothing open in the room: nothing happens
    EXPECT_EQ(CurrentLevel(), "Mission1");
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
}

TEST_F(GameFlow, TheHelpButtonDoesNothingOutsideALevel) {
    Launch();
    platform.audio.ClearEvents();
    tr::LogCapture log;
    // Called directly because the help button is hidden outside a level. The click sound still
    // plays, but no window opens an error or any other log line.
    Game()->m_UIRoot->Btn_ShowTip();
    EXPECT_EQ(platform.audio.events, std::vector<std::string>{"one-shot 0_click"});
    EXPECT_EQ(log.Lines().size(), 0u);
}
