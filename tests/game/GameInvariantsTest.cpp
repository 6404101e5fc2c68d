/*
 * Tests the rules that the game's state must keep from frame to frame: windows, close-up stack,
 * bag slots, touch ring and black mask. One test plays through a room and expects no break, the
 * next breaks each state by hand and expects it to be named, and the last checks how the random
 * player reports breaks. Broken runs the checks against the live engine and is the common measure
 * of the first two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/runner/GesturePointer.h"
#include "engine/runner/Monkey.h"
#include "engine/ui/Image.h"
#include "game/GameInvariants.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowManager.h"
#include "tests/support/RoomHarness.h"

using namespace game;

namespace {

struct GameInvariantsTest : ::testing::Test, testing_support::RoomHarness {
    void SetUp() override { OpenRoom(); }
    // A check returns an empty string while its rule holds and a message when it does not. The
    // messages keep the order of GameInvariants, which matters to the test that looks at the first
    // one.
    std::vector<std::string> Broken() {
        std::vector<std::string> out;
        for (auto& check : GameInvariants())
            if (std::string b = check(*engine); !b.empty()) out.push_back(b);
        return out;
    }
    // Steps frame by frame, keeping every break seen.
    void Watch(float seconds, std::vector<std::string>& seen) {
        // Counts 60 frames to the second, so 0.5 s gives 30 checks. Checking after every frame
        // catches a break that lasts only while something opens or closes.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            for (auto& b : Broken()) seen.push_back(b);
        }
    }
    // Looked up at each call, since OpenRoom can be called again within a test and a kept pointer
    // would be stale.
    UIRoot* Ui() { return UIRoot::Instance; }
    tr::Image* Mask() { return Ui()->m_DarkMaskImage.Get(); }
};

}  // namespace

TEST_F(GameInvariantsTest, PlayingThroughTheRoomBreaksNothing) {
    std::vector<std::string> seen;
    // The order matters: an item has to be taken before its slot is tapped, each closing step
    // needs the thing opened before it, and the last action leaves the room.
    const std::vector<std::function<void()>> play = {
        [&] { Take("Key"); },
        [&] { Take("Note"); },
        [&] { Tap(kRoom + "Empty"); EXPECT_GT(Ui()->m_ClickEffectTrans->Layout().Size().x, 0); },
        [&] { TapItem("Note"); EXPECT_TRUE(BigShown()); },
        [&] { Tap(kRoom + "OpenPopA"); EXPECT_EQ(Ui()->m_PopCloseStacks.size(), 1u); },
        [&] { Tap(kRoom + "OpenPopB"); },
        [&] { Tap("UIRoot/Top/PopClose"); },
        [&] { TapItem("Key"); },
        [&] { Tap(kRoom + "OpenDark"); EXPECT_TRUE(Mask()->Clickable()); },
        [&] { Tap("UIRoot/Top/PanelClose"); },
        [&] { Tap(kRoom + "OpenPlain"); },
        [&] { Back(); },
        [&] { Tap("UIRoot/Top/Help"); EXPECT_NE(WindowManager::Instance->TopModalWindow(), nullptr); },
        [&] { Back(); },
        [&] { Game()->BackToStart(); },
    };
    for (std::size_t i = 0; i < play.size(); ++i) {
        play[i]();
        Watch(0.5f, seen);
        // The message after << is built only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(seen.empty()) << "after action " << i << ": " << seen.front();
        seen.clear();
    }
}

TEST_F(GameInvariantsTest, EachStateBrokenOnPurposeIsNamed) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* named;
    };
    auto windows = [] { return WindowManager::Instance; };  // a new one at every launch
    // Most cases change one object directly and skip the calls that would keep its partners in
    // step. Taking Key and then clearing slot 0, for example, leaves an icon with no item under
    // it.
    const std::vector<Case> cases = {
        {"hints over the dialogue", [&] { windows()->OpenWindow(WindowName::Window_Chat); windows()->OpenWindow(WindowName::Window_Tips); }, "exclusive views: two windows"},
        {"start window over a level", [&] { windows()->OpenWindow(WindowName::Window_Start); }, "exclusive views: the start window"},
        {"big picture over a close-up", [&] { Tap(kRoom + "OpenPopA"); Bag()->m_BigGo->SetActive(true); }, "exclusive views: the bag's big picture"},
        {"close-up shown off the stack", [&] { Obj(kRoom + "PopA")->SetActive(true); }, "pop stack: close-up 'PopA' is shown"},
        {"close-up hidden on the stack", [&] { Tap(kRoom + "OpenPopA"); Obj(kRoom + "PopA")->SetActive(false); }, "pop stack: close-up 'PopA' is hidden"},
        {"pop close button over nothing", [&] { Ui()->m_OtherCloseGo->SetActive(true); }, "pop stack: the pop close button"},
        {"stack entry without a button", [&] { Tap(kRoom + "OpenPopA"); Ui()->m_OtherCloseGo->SetActive(false); }, "pop stack: 1 entries"},
        {"held item without its icon", [&] { Take("Key"); Slot(0)->m_Icon->Owner().SetActive(false); }, "bag slots: slot 0 holds 'Key'"},
        {"empty slot with an icon", [&] { Take("Key"); Slot(0)->m_Info.reset(); }, "bag slots: slot 0 is empty"},
        {"count off by one", [&] { Take("Key"); ++Bag()->m_ItemCount; }, "bag slots: 1 slots hold items"},
        {"ring left standing", [&] { Ui()->m_ClickEffectTrans->Layout().SetSize({64, 64}); }, "touch ring: stuck"},
        {"mask left black", [&] { Mask()->SetAlpha(1); }, "black mask: left up"},
        {"clear mask catching touches", [&] { Mask()->SetClickable(true); }, "black mask: clear but"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts in a new room, so one break cannot carry over into the next.
        OpenRoom();
        Seconds(2.1f);  // the level's fade from black is over
        // Shows that the state was whole before the break, so what is found afterwards comes from
        // breakIt.
        ASSERT_EQ(Broken(), std::vector<std::string>{});
        c.breakIt();
        std::vector<std::string> broken = Broken();
        ASSERT_FALSE(broken.empty());
        // Only the first message is compared, and only its beginning, because one change can upset
        // more than one check.
        EXPECT_EQ(broken.front().rfind(c.named, 0), 0u) << broken.front();
    }
}

// The mask is black for two spells of 5 frames with 5 clear frames between them. That makes two
// reports, one at the start of each spell, and not ten; the clear frames are what lets the second
// spell count as new.
TEST_F(GameInvariantsTest, TheRandomPlayerLogsABreakOnceEachTimeItStarts) {
    tr::GesturePointer pointer(&platform.input);
    tr::Monkey monkey(*engine, pointer, GameInvariants());
    // The level's own fade from black must be over, so that the first 5 frames can count as a
    // clean start.
    Seconds(2.1f);
    tr::LogCapture log;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            monkey.AfterFrame();
        }
    };
    frames(5);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 0);
    Mask()->SetAlpha(1);
    frames(5);
    Mask()->SetAlpha(0);
    frames(5);
    Mask()->SetAlpha(1);
    frames(5);
    ASSERT_EQ(monkey.Report().invariants.size(), 2u);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 2);
    // The test calls AfterFrame alone and never lets the monkey act, so the step is still 0.
    EXPECT_TRUE(log.Contains("invariant broken at step 0: black mask: left up", tr::LogKind::Error));
}
