/*
 * Checks when Extension's show and hide helpers change an image's alpha, click flag and object
 * state. The fixture owns a scene and a tween manager, makes that manager current, and advances it
 * only when a test calls Seconds. What a test checks straight after a helper call is therefore the
 * immediate effect, and what it checks after Seconds is the result of stepped time.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/shell/Extension.h"

using namespace game;

namespace {

struct FadeFixture : ::testing::Test {
    tr::Scene scene;
    tr::TweenManager tweens;
    tr::Image* image = nullptr;

    void SetUp() override {
        tr::TweenManager::SetCurrent(&tweens);
        image = scene.CreateObject("Picture")->AddComponent<tr::Image>();
    }
    // The current manager is a global pointer and tweens dies with the fixture, so it is cleared
    // before it can dangle.
    void TearDown() override { tr::TweenManager::SetCurrent(nullptr); }
    void Seconds(float s) {
        // Time becomes whole steps of 1/60 s. Adding 0.5 rounds to the nearest step, so a product
        // just under a whole number loses none: 0.5 s gives 30 steps, 0.25 s gives 15.
        for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) tweens.Step(1 / 60.0f);
    }
};

}  // namespace

TEST_F(FadeFixture, ANewFadeStartsFromTheEndOfTheOldOne) {
    Extension::HideImage(image);
    Seconds(0.5f);
    EXPECT_GT(image->Alpha(), 0.0f);
    Extension::ShowImage(image);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);  // the hide was completed first
    Seconds(0.5f);
    // At half time out-quad gives 1 - 0.5 * 0.5 = 0.75, well inside both bounds.
    EXPECT_GT(image->Alpha(), 0.5f);  // out-quad: past half way at half time
    EXPECT_LT(image->Alpha(), 1.0f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
}

TEST_F(FadeFixture, ClickableFlagChangesAtOnceWhileTheFadeRuns) {
    Extension::HideImage(image, false);
    EXPECT_FALSE(image->Clickable());
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);  // still visible as it starts to fade
    Extension::ShowImage(image, true);
    EXPECT_TRUE(image->Clickable());
}

TEST_F(FadeFixture, VisiableAfterAHideLeavesTheImageOpaque) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    Extension::HideImage(image);
    Seconds(0.2f);
    Extension::Visiable(image);
    // A hide still running would have pulled the alpha down within this second.
    Seconds(1.0f);
    EXPECT_EQ(image->GetColor(), tr::Color(0.2f, 0.4f, 0.6f, 1));
    Extension::InVisiable(image);
    EXPECT_EQ(image->GetColor(), tr::Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(FadeFixture, AHiddenCoverStopsCatchingTouchesButAPictureWithAHandlerKeepsItsFlag) {
    struct Case {
        const char* what;
        std::function<void(tr::Image&)> build;
        std::function<void(tr::Image*)> hide;
        bool clickableAfter;
    };
    auto fade = [](tr::Image* i) { Extension::HideImage(i); };
    auto atOnce = [](tr::Image* i) { Extension::InVisiable(i); };
    auto button = [](tr::Image& i) { i.Owner().AddComponent<tr::Button>(); };
    // The button sits on the parent, not on the image, so the hide has to find the handler further
    // up the hierarchy.
    auto inButton = [this](tr::Image& i) {
        tr::SceneObject* lid = scene.CreateObject("Lid");
        lid->AddComponent<tr::Button>();
        i.Owner().SetParent(lid);
    };
    auto closedView = [this](tr::Image& i) {
        i.Owner().AddComponent<tr::Button>();
        tr::SceneObject* view = scene.CreateObject("ClosedView");
        i.Owner().SetParent(view);
        view->SetActive(false);  // a door faded while its view is shut is still a door
    };
    const Case cases[] = {
        {"a bare cover, faded", [](tr::Image&) {}, fade, false},
        {"a bare cover, hidden at once", [](tr::Image&) {}, atOnce, false},
        {"a button, faded", button, fade, true},
        {"a button, hidden at once", button, atOnce, true},
        {"a picture inside a button", inButton, fade, true},
        {"a button in a closed view", closedView, fade, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tr::Image* cover = scene.CreateObject(c.what)->AddComponent<tr::Image>();
        c.build(*cover);
        ASSERT_TRUE(cover->Clickable());
        c.hide(cover);
        // No step runs between the hide and this check, so a bare cover loses its flag as the fade
        // starts, not when it ends.
        EXPECT_EQ(cover->Clickable(), c.clickableAfter);
    }
    image->SetClickable(false);
    Extension::ShowImage(image);  // fading in leaves the flag alone
    EXPECT_FALSE(image->Clickable());
}

TEST_F(FadeFixture, HideRawImageDeactivatesItsObjectAfterTheFade) {
    tr::RawImage* raw = scene.CreateObject("Raw")->AddComponent<tr::RawImage>();
    Extension::HideRawImage(raw);
    Seconds(0.9f);
    EXPECT_TRUE(raw->Owner().ActiveSelf());
    // 54 steps and then 12 more reach 0.9 s and 1.1 s, which bracket the end of the fade.
    Seconds(0.2f);
    EXPECT_FALSE(raw->Owner().ActiveSelf());
}

TEST_F(FadeFixture, PasswordRightEndsShowingOnlyTheTick) {
    tr::Text* label = scene.CreateObject("Digits")->AddComponent<tr::Text>();
    label->SetText("4271");
    Extension::PasswordRight(label);
    Seconds(0.25f);
    EXPECT_NE(label->GetText(), "4271");
    Seconds(0.3f);
    EXPECT_EQ(label->GetText(), "\u2713");
}

TEST_F(FadeFixture, MissingTargetsLogAndDoNothing) {
    tr::LogCapture log;
    EXPECT_FALSE(Extension::ShowImage(nullptr).IsActive());
    Extension::HideRawImage(nullptr);
    // The cast selects the Text overload, since a bare nullptr would fit the Image one equally
    // well.
    Extension::Visiable(static_cast<tr::Text*>(nullptr));
    Extension::SetText(nullptr, TextID::Yes);
    EXPECT_EQ(log.Count(tr::LogKind::Error), 4);
}
