// Frame animations: the order of frames of each play type, the end actions, the delay, Stop,
// deactivation and two plays at once. Frames last 0.125 s = 8 steps of 1/64 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/RoutineRunner.h"
#include "engine/ui/Image.h"
#include "game/framework/PlayFrameBySprites.h"
#include "tests/support/MotionStage.h"

using game::PlayFrameBySprites;
using game::PlayFrameEndType;
using game::PlayFrameType;

namespace {

constexpr int kPeriod = 8;

struct FramePlay : ::testing::Test, testing_support::MotionStage {
    PlayFrameBySprites* anim = nullptr;
    tr::Image* image = nullptr;

    void SetUp() override {
        Build();
        anim = Get<PlayFrameBySprites>("Anim");
        image = Get<tr::Image>("Anim");
    }
    // The frame index shown, or -1 for none.
    int Shown() const {
        const tr::SpritePtr& s = image->m_OverrideSprite;
        return s ? s->path.back() - '0' : -1;
    }
    // Frames shown over n periods, one entry per change, starting with what shows now.
    std::vector<int> Watch(int periods) {
        std::vector<int> seen{Shown()};
        for (int i = 0; i < periods * kPeriod; ++i) {
            Frames(1);
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }
    void Activate() { Obj("Anim")->SetActive(true); }
};

}  // namespace

TEST_F(FramePlay, EveryPlayTypeShowsItsFramesInOrder) {
    struct Case {
        const char* what;
        PlayFrameType type;
        int start, end;
        std::vector<int> frames;  // over 9 periods
    };
    const Case cases[] = {
        {"None, end 0 stands for the last", PlayFrameType::None, 1, 0, {1, 2, 3, 4}},
        {"None, end past the list", PlayFrameType::None, 2, 9, {2, 3, 4}},
        {"None, an inner range", PlayFrameType::None, 1, 2, {1, 2}},
        {"Repeat: later passes start at 0", PlayFrameType::Repeat, 2, 4, {2, 3, 4, 0, 1, 2, 3, 4, 0, 1}},
        {"PingPong: ends shown once per turn", PlayFrameType::PingPong, 1, 3, {1, 2, 3, 2, 1, 2, 3, 2, 1, 2}},
        {"PingPong of one frame holds it", PlayFrameType::PingPong, 4, 0, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Obj("Anim")->SetActive(false);
        image->m_OverrideSprite = nullptr;
        anim->m_PlayType = c.type;
        anim->m_StartIndex = c.start;
        anim->m_EndIndex = c.end;
        Activate();
        EXPECT_EQ(Watch(9), c.frames);
        EXPECT_EQ(anim->m_EndIndex, c.end);  // the effective end is worked out, not stored
    }
}

TEST_F(FramePlay, ARepeatPlayedAgainShowsTheSameSequence) {
    anim->m_PlayType = PlayFrameType::Repeat;
    anim->m_StartIndex = 2;
    anim->m_EndIndex = 4;
    Activate();
    EXPECT_EQ(Watch(6), (std::vector<int>{2, 3, 4, 0, 1, 2, 3}));
    anim->Stop();
    anim->Play();
    EXPECT_EQ(Watch(6), (std::vector<int>{2, 3, 4, 0, 1, 2, 3}));
}

TEST_F(FramePlay, ANonePlayEndsAfterItsLastFullPeriodWithItsEndAction) {
    struct Case {
        PlayFrameEndType end;
        bool active, exists;
    };
    for (const Case& c : {Case{PlayFrameEndType::None, true, true}, Case{PlayFrameEndType::Disable, false, true},
                          Case{PlayFrameEndType::Destroy, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.end));
        Obj("Anim")->SetActive(false);
        anim->m_StartIndex = 2;
        anim->m_EndType = c.end;
        Activate();
        Frames(3 * kPeriod - 1);
        EXPECT_EQ(Shown(), 4);  // 3 frames: the last one still within its period
        EXPECT_TRUE(Obj("Anim")->ActiveSelf());
        Frames(1);
        ASSERT_EQ(Obj("Anim") != nullptr, c.exists);
        if (c.exists) {
            EXPECT_EQ(Obj("Anim")->ActiveSelf(), c.active);
            EXPECT_EQ(Shown(), 4);
        }
    }
}

TEST_F(FramePlay, ANonePlayStartingPastTheEndShowsNothingAndEndsAfterTheDelay) {
    anim->m_StartIndex = 3;
    anim->m_EndIndex = 2;
    anim->m_EndType = PlayFrameEndType::Disable;
    anim->m_Delay = 0.25f;
    Activate();
    Frames(15);
    EXPECT_TRUE(Obj("Anim")->ActiveSelf());
    Frames(1);  // 16 steps: the delay is over
    EXPECT_FALSE(Obj("Anim")->ActiveSelf());
    EXPECT_EQ(Shown(), -1);
    // Disabled, it plays afresh on the next activation.
    anim->m_StartIndex = 0;
    anim->m_Delay = 0;
    Activate();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(FramePlay, ADelayHidesTheImageUntilTheFirstFrame) {
    struct Case {
        float delay;
        bool enabledBefore;
        bool hiddenDuring;
    };
    const Case cases[] = {{0.25f, true, true}, {0.001f, true, false}, {0.001f, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        Obj("Anim")->SetActive(false);
        image->m_OverrideSprite = nullptr;
        image->SetEnabled(c.enabledBefore);
        anim->m_Delay = c.delay;
        Activate();
        if (c.hiddenDuring) {
            EXPECT_FALSE(image->Enabled());
            EXPECT_EQ(Shown(), -1);
            Frames(16);
            EXPECT_TRUE(image->Enabled());
        } else {
            EXPECT_EQ(image->Enabled(), c.enabledBefore);  // left as it was
        }
        EXPECT_EQ(Shown(), 0);
    }
}

TEST_F(FramePlay, StopLeavesTheFrameShownAndRunsNoEndAction) {
    anim->m_EndType = PlayFrameEndType::Destroy;
    Activate();
    Frames(2 * kPeriod);
    anim->Stop();
    Frames(10 * kPeriod);
    ASSERT_NE(Obj("Anim"), nullptr);
    EXPECT_EQ(Shown(), 2);
    // Stop acts on the routine name m_IsSetNative selects now.
    anim->Play();
    anim->m_IsSetNative = true;
    anim->Stop();
    EXPECT_TRUE(tr::RoutineRunner::Current()->IsRunning(*anim, PlayFrameBySprites::kRoutine));
    anim->m_IsSetNative = false;
    anim->Stop();
    EXPECT_FALSE(tr::RoutineRunner::Current()->IsRunning(*anim, PlayFrameBySprites::kRoutine));
}

TEST_F(FramePlay, APlayStoppedDuringItsDelayLeavesThePictureShown) {
    anim->m_Delay = 0.5f;
    Activate();
    Frames(8);
    EXPECT_FALSE(image->Enabled());
    anim->Stop();
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(Shown(), -1);  // no frame came; the image's own picture shows
    // Ended by deactivation during the delay: shown again, and hidden afresh by the next play.
    anim->Play();
    Obj("Anim")->SetActive(false);
    EXPECT_TRUE(image->Enabled());
    Activate();
    EXPECT_FALSE(image->Enabled());
    Frames(32);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(FramePlay, DeactivationEndsAPlayAndTheNextActivationStartsAfresh) {
    anim->m_PlayType = PlayFrameType::Repeat;
    Activate();
    Frames(3 * kPeriod);
    EXPECT_EQ(Shown(), 3);
    Obj("Anim")->SetActive(false);
    Frames(2 * kPeriod);
    EXPECT_EQ(Shown(), 3);
    Activate();
    EXPECT_EQ(Watch(2), (std::vector<int>{0, 1, 2}));
    // Deactivated and activated within one frame: still only the fresh play runs.
    Obj("Anim")->SetActive(false);
    Activate();
    EXPECT_EQ(Watch(2), (std::vector<int>{0, 1, 2}));
}

TEST_F(FramePlay, TwoPlaysChangeTheSpriteInTurn) {
    anim->m_PlayType = PlayFrameType::Repeat;
    anim->m_EndIndex = 3;
    Activate();
    Frames(kPeriod / 2);
    anim->m_StartIndex = 2;  // the second play starts elsewhere, half a period later
    anim->Play();
    EXPECT_EQ(Watch(3), (std::vector<int>{2, 1, 3, 2, 0, 3, 1}));
}

TEST_F(FramePlay, LevelCodeMayPlayWithoutAnActivationOnTheObjectsOwnImage) {
    anim->m_PlayOnEnable = false;
    Activate();
    EXPECT_EQ(Shown(), -1);
    anim->Play();
    EXPECT_EQ(anim->m_MyImage.Get(), image);
    EXPECT_EQ(Watch(1), (std::vector<int>{0, 1}));
}

TEST_F(FramePlay, ANativePlayResizesTheImageToEachFrame) {
    anim->m_IsSetNative = true;
    Activate();
    EXPECT_TRUE(tr::RoutineRunner::Current()->IsRunning(*anim, PlayFrameBySprites::kRoutineNative));
    EXPECT_EQ(Obj("Anim")->Layout().Size(), tr::Vec2(10, 20));
    Frames(2 * kPeriod);
    EXPECT_EQ(Obj("Anim")->Layout().Size(), tr::Vec2(12, 22));
    EXPECT_EQ(image->GetSprite()->path, "Sprites/piece");  // the image's own sprite stays underneath
}
