/*
 * Drives the start window through a launched game, mostly by tapping objects found by path, and
 * checks the level card, the sound switch, the web links and the testers' buttons. Launch starts
 * the game on the harness's settings, which later launches in the same test read again. Unlocked
 * levels are stored there as Mission1 to Mission10. The card takes up a changed setting when it is
 * next redrawn, so tests step to another level or launch again after changing one, and wait 0.3
 * seconds for the card to settle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/Window_Start.h"
#include "tests/support/GameHarness.h"

using namespace game;

namespace {

// Ends in a slash so that child paths can be appended. Where the window itself is wanted, the last
// character is cut off.
const std::string kWin = "UIRoot/Windows/Window_Start/";

struct StartWindow : ::testing::Test, testing_support::GameHarness {
    Window_Start* Win() { return Get<Window_Start>(kWin.substr(0, kWin.size() - 1)); }
    tr::Image* Card() { return Get<tr::Image>(kWin + "Card/Picture"); }
    tr::Image* Lock() { return Get<tr::Image>(kWin + "Card/Lock"); }
    std::string Numeral() { return Get<tr::Text>(kWin + "Card/Badge/Numeral")->GetText(); }
    // A card without a sprite gives an empty path, so a comparison fails with a readable message
    // instead of a crash.
    std::string CardSprite() { return Card()->GetSprite() ? Card()->GetSprite()->path : ""; }
    // Writes the settings only and does not touch the card on screen. Called after Launch, it
    // leaves the window on the level it opened with.
    void Unlock(int levels) {
        for (int i = 1; i <= levels; ++i) Settings().SetInt("Mission" + std::to_string(i), 1);
    }
    int Count(const std::string& event) {
        auto& e = platform.audio.events;
        return static_cast<int>(std::count(e.begin(), e.end(), event));
    }
};

}  // namespace

// The first launch has no levels unlocked by the test and opens on level 1. The second reads the
// four stored flags and opens on level 4.
TEST_F(StartWindow, OpensOnTheHighestUnlockedLevelWithItsPicture) {
    Launch();
    EXPECT_EQ(Numeral(), "Ⅰ");
    Unlock(4);
    Launch();
    EXPECT_EQ(Numeral(), "Ⅳ");
    // From the first frame on: no flash of level 1's picture before it settles.
    EXPECT_EQ(CardSprite(), "Sprites/Start/card_level04");
    EXPECT_EQ(Card()->GetColor(), tr::Color::White());
    Seconds(0.3f);
    EXPECT_EQ(CardSprite(), "Sprites/Start/card_level04");
    EXPECT_TRUE(Card()->Clickable());
    EXPECT_EQ(Card()->GetColor(), tr::Color::White());
    EXPECT_FLOAT_EQ(Lock()->Alpha(), 0.0f);
}

// Previous from level 1 wraps to level 10 and Next wraps back. The loop then makes a full round of
// ten steps and must end where it began.
TEST_F(StartWindow, TheArrowsStepThroughTheTenLevelsInARing) {
    Launch();
    Seconds(0.3f);
    ASSERT_TRUE(Tap(kWin + "Previous"));
    EXPECT_EQ(Numeral(), "Ⅹ");
    ASSERT_TRUE(Tap(kWin + "Next"));
    EXPECT_EQ(Numeral(), "Ⅰ");
    for (const char* numeral : {"Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", "Ⅰ"}) {
        ASSERT_TRUE(Tap(kWin + "Next"));
        EXPECT_EQ(Numeral(), numeral);
    }
}

TEST_F(StartWindow, ALockedLevelIsGreyWithALockAndDoesNotStart) {
    Launch();
    Tap(kWin + "Next");
    Seconds(0.3f);
    EXPECT_EQ(CardSprite(), "Sprites/Start/card_level02");
    EXPECT_EQ(Card()->GetColor(), (tr::Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_FLOAT_EQ(Lock()->Alpha(), 1.0f);
    // Being locked is checked in three ways: the flag on the image, the touch test, and a tap that
    // must have no effect.
    EXPECT_FALSE(Card()->Clickable());
    EXPECT_FALSE(Reaches(kWin + "Card/Picture"));
    Tap(kWin + "Card/Picture");
    // Calling the handler directly goes past the image's Clickable state. The window must still be
    // open and no mission created.
    Win()->Btn_MissionClick();  // the handler checks the flag again
    EXPECT_TRUE(Obj(kWin.substr(0, kWin.size() - 1))->ActiveSelf());
    EXPECT_EQ(Obj("UIRoot/Missions")->ChildCount(), 0u);
}

TEST_F(StartWindow, ACardChangeDarkensOnceAndBrightensOnceWithoutFlicker) {
    Launch();
    Unlock(2);
    Seconds(0.3f);
    // Called directly and not tapped, because a tap runs frames of its own and the first colour
    // has to be sampled before the change moves on.
    Win()->Btn_Next();
    // Frame by frame, the card only darkens until it is black, then only brightens back.
    std::vector<float> red{Card()->GetColor().r};
    // At 60 frames a second, 18 frames are 0.3 s, enough for the whole 0.2 s change and a few
    // settled frames after it.
    for (int i = 0; i < 18; ++i) {
        Frames(1);
        red.push_back(Card()->GetColor().r);
    }
    auto darkest = std::min_element(red.begin(), red.end());
    EXPECT_LT(*darkest, 0.05f);
    // The end is darkest + 1 so that the darkest sample belongs to both halves. Equal neighbours
    // pass, so the card may rest on a colour but not turn back.
    EXPECT_TRUE(std::is_sorted(red.begin(), darkest + 1, std::greater<float>())) << "the card flickers while it darkens";
    EXPECT_TRUE(std::is_sorted(darkest, red.end())) << "the card flickers while it brightens";
    // Compared exactly: the change has to finish on full white, not merely come near it.
    EXPECT_EQ(red.back(), 1.0f);
}

TEST_F(StartWindow, RapidArrowTapsNeverLeaveTheCardBlack) {
    Launch();
    // Unlocked after the launch, so the window still stands on level 1. Seven steps forward give
    // level 8, which is locked and grey, and five back give level 3, which is unlocked and white.
    Unlock(3);
    for (int i = 0; i < 7; ++i) {  // a press every second frame, faster than the 0.2 s change
        Tap(kWin + "Next");
    }
    Seconds(0.3f);
    EXPECT_EQ(Numeral(), "Ⅷ");
    EXPECT_EQ(CardSprite(), "Sprites/Start/card_level08");
    EXPECT_EQ(Card()->GetColor(), (tr::Color{0.4f, 0.4f, 0.4f, 1}));
    Tap(kWin + "Previous");
    Tap(kWin + "Previous");
    Tap(kWin + "Previous");
    Tap(kWin + "Previous");
    Tap(kWin + "Previous");
    Seconds(0.3f);
    EXPECT_EQ(CardSprite(), "Sprites/Start/card_level03");
    EXPECT_EQ(Card()->GetColor(), tr::Color::White());
    EXPECT_FLOAT_EQ(Lock()->Alpha(), 0.0f);
}

TEST_F(StartWindow, TheSoundButtonPausesAndRestartsTheMusicAndIsRemembered) {
    Launch();
    ASSERT_EQ(platform.audio.events.back(), "music 2_start from start");
    platform.audio.ClearEvents();
    Tap(kWin + "Buttons/Sound");
    EXPECT_FALSE(AppConst::IsOpenSound);
    EXPECT_EQ(Count("one-shot 0_click"), 1);  // heard: the click plays before the switch
    EXPECT_EQ(Count("pause music"), 1);
    EXPECT_FALSE(platform.audio.IsMusicPlaying());
    EXPECT_EQ(Get<tr::Image>(kWin + "Buttons/Sound")->GetSprite()->path, "Sprites/Start/btn_sound_off");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings().GetInt("Sound", -1), 0);

    Launch();  // a second launch starts silent, with the muted picture
    EXPECT_FALSE(AppConst::IsOpenSound);
    EXPECT_EQ(Get<tr::Image>(kWin + "Buttons/Sound")->GetSprite()->path, "Sprites/Start/btn_sound_off");
    platform.audio.ClearEvents();
    // The same order as before, the click first and then the switch, now makes the click silent.
    // The music starts again from its beginning.
    Tap(kWin + "Buttons/Sound");
    EXPECT_EQ(Count("one-shot 0_click"), 0);  // the click of a silent game is not heard
    EXPECT_EQ(Count("music 2_start from start"), 1);
    EXPECT_EQ(Settings().GetInt("Sound", -1), 1);
    EXPECT_EQ(Get<tr::Image>(kWin + "Buttons/Sound")->GetSprite()->path, "Sprites/Start/btn_sound_on");
}

TEST_F(StartWindow, LikeAndMoreGamesOpenTheirPagesInTheBrowser) {
    Launch();
    Tap(kWin + "Buttons/Like");
    Tap(kWin + "Buttons/MoreGames");
    // Stops the test before the two entries are indexed. Their order follows the taps.
    ASSERT_EQ(platform.system.openedUrls.size(), 2u);
    EXPECT_EQ(platform.system.openedUrls[0], AppConst::LikeUrl);
    EXPECT_EQ(platform.system.openedUrls[1], AppConst::MoreGameUrl);
    EXPECT_TRUE(AppConst::IsWebAddress(AppConst::LikeUrl));
}

TEST_F(StartWindow, TheTestersCaptionsComeFromTheTextTableButTheTitleStaysTheGamesName) {
    struct Case {
        const char* lang;
        const char* unlock;
        const char* wipe;
    };
    const Case cases[] = {{"en", "Unlock all", "Wipe settings"}, {"de", "Alle freischalten", "Einstellungen löschen"},
                          {"zh", "全部解锁", "清除设置"}, {"ja", "すべて解放", "設定を消去"}};
    // Each case launches the game anew with its own language, and dev is set because the captions
    // belong to the testers' buttons. The title is compared with one fixed string in all four.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        tr::Options options;
        options.dev = true;
        options.lang = c.lang;
        Launch(options);
        EXPECT_EQ(Get<tr::Text>(kWin + "Testers/UnlockAll/Caption")->GetText(), c.unlock);
        EXPECT_EQ(Get<tr::Text>(kWin + "Testers/Wipe/Caption")->GetText(), c.wipe);
        EXPECT_EQ(Get<tr::Text>(kWin + "Title")->GetText(), "Ten Rooms");
    }
}

TEST_F(StartWindow, TheTestersButtonsOnlyExistWithDev) {
    Launch();
    // The Testers object is found in both launches, and what differs is whether it is active.
    EXPECT_FALSE(Obj(kWin + "Testers")->ActiveInHierarchy());
    tr::Options dev;
    dev.dev = true;
    Launch(dev);
    EXPECT_TRUE(Obj(kWin + "Testers")->ActiveInHierarchy());
}

TEST_F(StartWindow, UnlockAllShowsOnlyAfterTheNextRedrawAndWipeLocksEvenLevelOne) {
    tr::Options dev;
    dev.dev = true;
    Launch(dev);
    // Moves to level 2, which is still locked, so that unlocking has something to change.
    Tap(kWin + "Next");
    Seconds(0.3f);
    Tap(kWin + "Testers/UnlockAll");
    Seconds(0.3f);
    EXPECT_FALSE(Card()->Clickable());  // not redrawn yet
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(Settings().GetInt("Mission" + std::to_string(i), 0), 1);
    // One step away and one back redraws level 2, and only then does the card read the new flag.
    Tap(kWin + "Next");
    Tap(kWin + "Previous");
    Seconds(0.3f);
    EXPECT_TRUE(Card()->Clickable());

    Tap(kWin + "Testers/Wipe");
    EXPECT_FALSE(Settings().HasKey("Mission1"));
    EXPECT_TRUE(AppConst::IsOpenSound);  // the in-memory switch stays
    // Steps from level 2 to level 1, whose flag the wipe has removed as well, so even the first
    // card is locked and its handler starts nothing.
    Tap(kWin + "Previous");
    Seconds(0.3f);
    EXPECT_FALSE(Card()->Clickable());
    Win()->Btn_MissionClick();
    EXPECT_EQ(Obj("UIRoot/Missions")->ChildCount(), 0u);
    Launch();  // the next start-up opens level 1 again
    EXPECT_EQ(Settings().GetInt("Mission1", 0), 1);
}

TEST_F(StartWindow, TheGlowAndTheBadgeMoveOnlyWhileTheWindowIsShown) {
    Launch();
    tr::SceneObject* medal = Obj(kWin + "Card/Badge/Medal");
    Seconds(0.5f);
    // A turn in 2 s is 3 degrees a frame at 60 frames a second, and 31 frames make 93. The
    // tolerance of 1 degree is less than one frame's step, so a frame too many or too few fails.
    EXPECT_NEAR(medal->Layout().rotation, -93.0f, 1.0f);  // a full turn every 2 s: 31 frames in
    Win()->Close();
    // Both values are read after Close, so they are the ones that must stand still for the next
    // second.
    float rotation = medal->Layout().rotation;
    float glow = Get<tr::Image>(kWin + "Card/Glow")->Alpha();
    Seconds(1);
    EXPECT_FLOAT_EQ(medal->Layout().rotation, rotation);
    EXPECT_FLOAT_EQ(Get<tr::Image>(kWin + "Card/Glow")->Alpha(), glow);
    Win()->Open();
    Seconds(0.25f);
    EXPECT_NE(medal->Layout().rotation, rotation);
}
