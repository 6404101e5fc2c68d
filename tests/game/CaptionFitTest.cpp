// Button captions and name tags in every language, measured with the game's real fonts: each text
// fits on its lines inside its label, and a caption's label keeps clear of its button's end studs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/FontService.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "tests/support/GameHarness.h"

namespace {

// The studs of Sprites/Common/dialog_btn sit 38 px in from each end with a radius of 6.5.
constexpr float kStudClearance = 46;
const std::string kBox = "UIRoot/Top/Dialog/Box";

struct Span {
    float left, right;
};

Span WorldSpan(const tr::SceneObject& o) {
    tr::Rect r = o.Layout().LocalRect();
    tr::Affine m = o.Layout().LocalToWorld();
    float a = m.Apply({r.x, r.y}).x, b = m.Apply({r.x + r.w, r.y}).x;
    return {std::min(a, b), std::max(a, b)};
}

struct CaptionFit : ::testing::TestWithParam<const char*>, testing_support::GameHarness {
    tr::SdlFonts fonts;

    void SetUp() override {
        adjustServices = [this](tr::Platform& p) { p.fonts = &fonts; };
        tr::Options options;
        options.lang = GetParam();
        options.dev = true;
        tr::FontService::SetTextLanguage(GetParam());
        Launch(options);
    }
    void TearDown() override {
        engine.reset();
        tr::FontService::SetTextLanguage("en");
    }

    // The caption shows whole on at most `maxLines` lines inside its label, and the label lies
    // between the studs of the button it sits on.
    void ExpectFits(const std::string& path, int maxLines) {
        SCOPED_TRACE(path);
        tr::Text* label = Get<tr::Text>(path);
        ASSERT_NE(label, nullptr);
        ASSERT_FALSE(label->GetText().empty());
        const tr::TextLayout& laid = label->CurrentLayout();
        tr::Vec2 size = label->Layout().Size();
        EXPECT_LE(laid.lines, maxLines) << label->GetText();
        EXPECT_LE(laid.width, size.x + 0.5f) << label->GetText();
        EXPECT_LE(laid.height, size.y + 0.5f) << label->GetText();
        // Lines break only between words, never inside one.
        std::vector<std::string> lines(static_cast<std::size_t>(laid.lines));
        for (const tr::LaidRun& run : laid.runs) lines[static_cast<std::size_t>(run.line)] += run.text;
        std::string joined;
        for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, label->GetText());
        Span text = WorldSpan(label->Owner()), button = WorldSpan(*label->Owner().Parent());
        EXPECT_GE(text.left, button.left + kStudClearance - 0.5f);
        EXPECT_LE(text.right, button.right - kStudClearance + 0.5f);
    }
};

}  // namespace

TEST_P(CaptionFit, TheDialogBoxButtonsKeepTheirCaptionsOnOneLineBetweenTheStuds) {
    Tap("UIRoot/Windows/Window_Start/Card/Picture");
    Tap("UIRoot/Top/Home");
    Seconds(1);
    ExpectFits(kBox + "/Buttons/Yes/Caption", 1);
    ExpectFits(kBox + "/Buttons/Cancel/Caption", 1);
}

TEST_P(CaptionFit, TheTestersButtonsKeepTheirCaptionsOnTwoLinesAtMostBetweenTheStuds) {
    ExpectFits("UIRoot/Windows/Window_Start/Testers/UnlockAll/Caption", 2);
    ExpectFits("UIRoot/Windows/Window_Start/Testers/Wipe/Caption", 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CaptionFit, ::testing::Values("zh", "en", "de", "ru", "fr", "ja", "ko"));
