// The text label with the fake fonts at size 10 (Latin characters 5 wide, lines 12 tall, baseline
// 10 below the top): where its quads go, what they show, and what the caches save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/FontService.h"
#include "engine/ui/Text.h"
#include "platform/null/NullFonts.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace tr;

namespace {

// Compares two opposite corners, vertices 0 and 2, in canvas units with y going up. The names
// describe the unrotated quad: after a rotation the "bottom left" vertex may lie elsewhere.
void ExpectCorners(const DrawCommand& cmd, Vec2 bottomLeft, Vec2 topRight) {
    EXPECT_NEAR(cmd.vertices[0].position.x, bottomLeft.x, 1e-3f);
    EXPECT_NEAR(cmd.vertices[0].position.y, bottomLeft.y, 1e-3f);
    EXPECT_NEAR(cmd.vertices[2].position.x, topRight.x, 1e-3f);
    EXPECT_NEAR(cmd.vertices[2].position.y, topRight.y, 1e-3f);
}

class TextLabel : public ::testing::Test {
protected:
    // FontService holds the fonts and the language for the whole process, so the fixture sets both
    // before making a label and the destructor puts them back. Otherwise one test's language would
    // leak into the next.
    TextLabel() {
        FontService::SetFonts(&fonts);
        FontService::SetTextLanguage("en");
        label = NewLabel("ab");
    }
    ~TextLabel() override {
        FontService::SetFonts(nullptr);
        FontService::SetTextLanguage("en");
    }
    // A 200 x 100 label centred on the canvas origin.
    Text* NewLabel(std::string text) {
        // The object's name matters: the warning about an overlong text is expected to quote it.
        Text* t = scene.CreateObject("Label")->AddComponent<Text>();
        t->m_FontSize = 10;
        t->SetText(std::move(text));
        t->Layout().sizeDelta = {200, 100};
        return t;
    }
    DrawList Draw(Text& t) {
        DrawList list;
        t.Draw(list);
        return list;
    }
    struct Work {
        int metrics, measures, rasterisations;
        int Total() const { return metrics + measures + rasterisations; }
    };
    // What the fonts were asked to do for a draw after `change`, the label having been drawn before.
    Work WorkAfter(const std::function<void(Text&)>& change) {
        // This draw fills the caches under the old settings. The counters are cleared only
        // afterwards, so the result holds just the cost of the change.
        Draw(*label);
        fonts.metricsCalls = fonts.measureCalls = fonts.rasteriseCalls = 0;
        change(*label);
        Draw(*label);
        return {fonts.metricsCalls, fonts.measureCalls, fonts.rasteriseCalls};
    }

    // The fonts come before the scene so that they outlive the labels in it, members being
    // destroyed in reverse order.
    NullFonts fonts;
    Scene scene;
    Text* label = nullptr;
};

TEST_F(TextLabel, DrawsEachRunAsAQuadInTheLabelOrTagColourShowingItsPicture) {
    label->SetText("ab<color=red>c</color>");
    label->m_Color = {0.5f, 1, 1, 0.5f};
    DrawList list = Draw(*label);
    ASSERT_EQ(list.QuadCount(), 2u);
    const DrawCommand& ab = list.Commands()[0];
    const DrawCommand& c = list.Commands()[1];
    // The 200 x 100 rectangle spans x -100 to 100 and y -50 to 50. Two characters of 5 reach x
    // -90, and a 12 tall line from y 50 goes down to 38.
    ExpectCorners(ab, {-100, 38}, {-90, 50});  // top-left of the rectangle, 10 x 12
    ExpectCorners(c, {-90, 38}, {-85, 50});
    EXPECT_EQ(ab.vertices[0].color, Color(0.5f, 1, 1, 0.5f));
    EXPECT_EQ(c.vertices[0].color, Color(1, 0, 0, 0.5f));  // the tag's colour, faded with the label

    ASSERT_TRUE(ab.texture);
    ASSERT_EQ(ab.texture->Width(), 10);
    ASSERT_EQ(ab.texture->Height(), 12);
    const std::vector<Rgba8>& px = ab.texture->TopDownPixels();
    // The index is row * 10 + column, counted from the top. The neighbours at column 0 and row 2
    // lie just outside the box and must be transparent. The picture is white, and the colour comes
    // from the vertices.
    EXPECT_EQ(px[3 * 10 + 1], (Rgba8{255, 255, 255, 255}));  // inside the box of 'a' (rows 3..9, columns 1..3)
    EXPECT_EQ(px[3 * 10 + 0].a, 0);
    EXPECT_EQ(px[2 * 10 + 1].a, 0);
    // Column 6 is column 1 of the second 5-wide character cell.
    EXPECT_EQ(px[9 * 10 + 6].a, 255);  // 'b'
}

TEST_F(TextLabel, FollowsTheRectanglesRotationScaleAndPosition) {
    // Scale comes first, then the quarter turn, then the shift. Corner (-100, 38) doubles to
    // (-200, 76), turns to (-76, -200) and moves to (-66, -180).
    label->Layout().rotation = 90;
    label->Layout().scale = {2, 2};
    label->Layout().anchoredPosition = {10, 20};
    DrawList list = Draw(*label);
    ASSERT_EQ(list.QuadCount(), 1u);
    // Local (x, y) goes to (10 - 2y, 20 + 2x): the run's corners (-100, 38) and (-90, 50).
    ExpectCorners(list.Commands()[0], {-66, -180}, {-90, -160});
}

TEST_F(TextLabel, DrawsUnderlinesAndStrikeLinesAsPlainQuads) {
    label->SetText("<u>ab</u><s>c</s>");
    DrawList list = Draw(*label);
    // Each run is followed by its own line: picture, underline, picture, strike line.
    ASSERT_EQ(list.QuadCount(), 4u);
    const auto& cmds = list.Commands();
    EXPECT_TRUE(cmds[0].texture);
    EXPECT_FALSE(cmds[1].texture);
    // The top is at 50 and the baseline 10 lower, at 40, so the underline fills 39 down to 38.
    ExpectCorners(cmds[1], {-100, 38}, {-90, 39});  // 1 below the baseline (40), 1 thick
    EXPECT_FALSE(cmds[3].texture);
    ExpectCorners(cmds[3], {-90, 42}, {-85, 43});  // 3 above it
}

TEST_F(TextLabel, CatchesNoTouchesUnlessThePrefabSaysSo) {
    EXPECT_FALSE(label->Clickable());
    testing_support::TempAssets files;
    // A sets its text fields but leaves the touch flag out, B sets nothing but that flag. A then
    // shows that the values are read and that reading them does not make a label clickable.
    files.Write("Prefabs/Labels.json", R"({"name": "Root", "children": [
        {"name": "A", "components": [{"type": "Text", "m_Text": "Hi", "m_FontSize": 20, "m_Alignment": "LowerRight",
          "m_Wrap": false, "m_LineSpacing": 1.5, "m_Bold": true, "m_Italic": true, "m_RichText": false,
          "m_Color": "#ff000080"}]},
        {"name": "B", "components": [{"type": "Text", "m_RaycastTarget": true}]}]})");
    AssetStore assets(files.Root(), &files.Codec());
    ClassRegistry registry;
    RegisterEngineClasses(registry);
    PrefabReader reader(registry, assets);
    LogCapture log;
    SceneObject* root = reader.Instantiate("Prefabs/Labels", scene.Root());
    // Stops here on failure, since the lookups below go through root.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);
    auto* a = root->FindPath("A")->GetComponent<Text>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetText(), "Hi");
    EXPECT_EQ(a->m_FontSize, 20);
    EXPECT_EQ(a->m_Alignment, TextAnchor::LowerRight);
    EXPECT_FALSE(a->m_Wrap);
    EXPECT_EQ(a->m_LineSpacing, 1.5f);
    EXPECT_TRUE(a->m_Bold && a->m_Italic);
    EXPECT_FALSE(a->m_RichText);
    // The alpha byte 0x80 is 128 of 255, a little over one half.
    EXPECT_NEAR(a->m_Color.a, 128 / 255.0f, 1e-6f);
    EXPECT_FALSE(a->Clickable());
    EXPECT_TRUE(root->FindPath("B")->GetComponent<Text>()->Clickable());
}

TEST_F(TextLabel, AnUnchangedLabelAsksTheFontsForNothing) {
    EXPECT_EQ(WorkAfter([](Text&) {}).Total(), 0);
    // Neither do colour, position, rotation and scale: they only move or tint the quads.
    EXPECT_EQ(WorkAfter([](Text& t) { t.m_Color = {1, 0, 0, 0.5f}; }).Total(), 0);
    EXPECT_EQ(WorkAfter([](Text& t) { t.Layout().anchoredPosition = {30, 40}; }).Total(), 0);
    EXPECT_EQ(WorkAfter([](Text& t) { t.Layout().rotation = 30; t.Layout().scale = {2, 1}; }).Total(), 0);
    // Setting an equal string must not count as a change, so code may set a label's text each
    // frame at no cost.
    EXPECT_EQ(WorkAfter([](Text& t) { t.SetText("ab"); }).Total(), 0);  // the same string again
}

// Separates the two levels of caching. All of these changes need a new layout, but only those that
// alter how a run looks need a new picture; the others just place the same run differently.
TEST_F(TextLabel, ChangesToTextStyleLanguageOrSizeLayOutAgain) {
    struct Case {
        const char* what;
        std::function<void(Text&)> change;
        bool newPicture;  // the run looks different, so it is rasterised again
    };
    const Case cases[] = {
        {"text", [](Text& t) { t.SetText("abc"); }, true},
        {"font size", [](Text& t) { t.m_FontSize = 12; }, true},
        {"bold", [](Text& t) { t.m_Bold = true; }, true},
        {"italic", [](Text& t) { t.m_Italic = true; }, true},
        {"language", [](Text&) { FontService::SetTextLanguage("ja"); }, true},
        {"rectangle size", [](Text& t) { t.Layout().sizeDelta = {300, 50}; }, false},
        {"alignment", [](Text& t) { t.m_Alignment = TextAnchor::LowerRight; }, false},
        {"wrapping", [](Text& t) { t.m_Wrap = false; }, false},
        {"line spacing", [](Text& t) { t.m_LineSpacing = 2; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The language case changes shared state, so each round starts from English again.
        FontService::SetTextLanguage("en");
        // Labels of earlier rounds stay in the scene and keep their pictures alive. Two cases
        // ending in the same look would share one and count no rasterisation, so each case marked
        // true needs a look of its own.
        label = NewLabel("ab");
        Work work = WorkAfter(c.change);
        EXPECT_GT(work.measures, 0);
        EXPECT_EQ(work.rasterisations, c.newPicture ? 1 : 0);
    }
}

TEST_F(TextLabel, LabelsShowingTheSameRunShareOnePictureWhileAnyHoldsIt) {
    Text* other = NewLabel("ab");
    DrawList first = Draw(*label), second = Draw(*other);
    ASSERT_EQ(first.QuadCount(), 1u);
    ASSERT_EQ(second.QuadCount(), 1u);
    EXPECT_EQ(first.Commands()[0].texture, second.Commands()[0].texture);
    EXPECT_EQ(fonts.rasteriseCalls, 1);
    // The drawn commands refer to the picture as well. With the lists emptied, the counts below
    // depend on the labels alone.
    first.Clear();
    second.Clear();

    EXPECT_EQ(FontService::CachedRunCount(), 1u);
    other->SetText("cd");
    Draw(*other);
    EXPECT_EQ(FontService::CachedRunCount(), 2u);
    // Destruction is completed by FlushDestroyed, and label points at nothing usable from then on.
    scene.Destroy(&label->Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(FontService::CachedRunCount(), 1u);  // "ab" went with its last label
    Draw(*NewLabel("ab"));
    // "ab", then "cd", then "ab" once more: its picture was dropped with its last label, so it had
    // to be made again.
    EXPECT_EQ(fonts.rasteriseCalls, 3);
}

TEST_F(TextLabel, DrawsNothingWithoutFontsAndNeverCrashes) {
    {
        // Takes the fixture's fonts' place and dies while still registered. The label has already
        // drawn with it, so a kept pointer or a stale cached picture would show in the checks
        // after the block.
        NullFonts passing;
        FontService::SetFonts(&passing);
        EXPECT_EQ(Draw(*label).QuadCount(), 1u);
    }
    EXPECT_EQ(FontService::Fonts(), nullptr);  // the service let go of the fonts as they went
    EXPECT_EQ(Draw(*label).QuadCount(), 0u);
    EXPECT_EQ(label->PreferredWidth(), 0);

    FontService::SetFonts(&fonts);
    fonts.available = false;
    // With the fonts unavailable the label gets ordinary text, an unclosed tag, an enormous size,
    // bytes that are not UTF-8, nothing, bare newlines, and a bad colour with a stray closing tag.
    // Each must go through parsing and layout without a quad.
    for (const char* text : {"ab", "<b", "<size=99999>x", "\xff\xfe", "", "\n\n", "<color=#zz>x</i>"}) {
        label->SetText(text);
        EXPECT_EQ(Draw(*label).QuadCount(), 0u) << text;
    }
    // The same label has to recover, so the failure must not have been cached for good.
    fonts.available = true;
    label->SetText("<b");
    EXPECT_EQ(Draw(*label).QuadCount(), 1u);  // a malformed tag shows as text
}

TEST_F(TextLabel, ReportsItsPreferredSizeAndCachesIt) {
    label->SetText("aaaa bbbb cccc");
    label->Layout().sizeDelta = {45, 100};
    // 14 characters of 5. The preferred width ignores the rectangle, which is only 45 wide.
    EXPECT_EQ(label->PreferredWidth(), 70);
    // "aaaa bbbb" is 9 characters, exactly 45, and fits; "cccc" goes to a second line, making 2 x
    // 12. Unlike the width, the preferred height depends on the rectangle.
    EXPECT_EQ(label->PreferredHeight(), 24);
    int calls = fonts.measureCalls;
    EXPECT_EQ(label->PreferredWidth(), 70);
    EXPECT_EQ(label->PreferredHeight(), 24);
    EXPECT_EQ(fonts.measureCalls, calls);
    label->Layout().sizeDelta = {100, 100};
    // All 70 fit into 100, so one line is left. A height cached for the old width would still say
    // 24.
    EXPECT_EQ(label->PreferredHeight(), 12);
    label->Layout().sizeDelta = {45, 100};
    label->m_Wrap = false;
    EXPECT_EQ(label->PreferredHeight(), 12);
    label->SetText("a\nb");
    // The widest line counts, not the sum: "a" and "b" are 5 each.
    EXPECT_EQ(label->PreferredWidth(), 5);
    EXPECT_EQ(label->PreferredHeight(), 24);
}

TEST_F(TextLabel, TheLanguagePicksTheHanForms) {
    struct Case {
        const char* language;
        CjkFace face;
    };
    // Both - and _ may separate the region, and case does not matter in it. The language part must
    // match as a whole, so "jam" is not Japanese, and what is not listed as Japanese or Korean
    // gets the Simplified Chinese forms.
    const Case cases[] = {
        {"ja", CjkFace::Japanese},         {"ja-JP", CjkFace::Japanese},         {"ko", CjkFace::Korean},
        {"ko_KR", CjkFace::Korean},        {"zh", CjkFace::SimplifiedChinese},   {"zh-cn", CjkFace::SimplifiedChinese},
        {"en", CjkFace::SimplifiedChinese}, {"", CjkFace::SimplifiedChinese},    {"jam", CjkFace::SimplifiedChinese},
    };
    label->SetText("直");
    for (const Case& c : cases) {
        FontService::SetTextLanguage(c.language);
        // The text stays the same throughout, so the new face shows that a language change alone
        // makes the label lay out again.
        ASSERT_EQ(label->CurrentLayout().runs.size(), 1u);
        EXPECT_EQ(label->CurrentLayout().runs[0].font.cjk, c.face) << c.language;
    }
    FontService::SetTextLanguage("JA");
    EXPECT_EQ(FontService::TextLanguage(), "ja");
}

// A runaway or damaged string is cut to the longest text a label draws, never inside a character,
// with one warning naming the label however often the long text changes.
TEST_F(TextLabel, AnOverlongTextIsCutWithOneWarningNamingTheLabel) {
    const std::size_t limit = Text::kMaxTextBytes;
    LogCapture log;
    std::string han;
    while (han.size() <= limit) han += "中";  // 3 bytes each: the limit falls inside one
    label->SetText(han);
    const TextLayout& l = label->CurrentLayout();
    std::string shown;
    // The cut text is broken over many lines and runs. It has no spaces to drop at the breaks, so
    // joining the runs gives back exactly what was kept.
    for (const LaidRun& r : l.runs) shown += r.text;
    // Rounds the limit down to whole 3-byte characters. A limit of 100, say, would keep 99 bytes.
    EXPECT_EQ(shown, han.substr(0, limit - limit % 3));
    for (std::size_t grow = 1; grow <= 3; ++grow) {  // a typewriter revealing it more each frame
        // Each string is new and forces a fresh layout, yet is cut at the same place. A warning
        // tied to the text instead of the label would come once a frame.
        label->SetText(han + std::string(grow, 'x'));
        label->CurrentLayout();
    }
    EXPECT_EQ(log.Count(LogKind::Warning), 1);
    EXPECT_TRUE(log.Contains("'Label'", LogKind::Warning));
    EXPECT_TRUE(log.Contains("cut to " + std::to_string(limit - limit % 3), LogKind::Warning));

    // A text that fits rearms the warning for the next long one.
    label->SetText("short");
    label->CurrentLayout();
    // One byte too many is enough to be cut. With the check of the exact limit below, it pins the
    // boundary from both sides.
    label->SetText(std::string(limit + 1, 'a'));
    label->CurrentLayout();
    EXPECT_EQ(log.Count(LogKind::Warning), 2);  // long again after it fitted: told again

    label->SetText(std::string(limit, 'a'));  // exactly the limit is drawn whole
    std::size_t drawn = 0;
    for (const LaidRun& r : label->CurrentLayout().runs) drawn += r.text.size();
    EXPECT_EQ(drawn, limit);
    EXPECT_EQ(log.Count(LogKind::Warning), 2);
}

// Runs without the fixture, so the fonts found in the service can only come from the engine's own
// setup.
TEST(TextEngine, TheEngineHandsThePlatformFontsToTheLabels) {
    NullPlatform platform;
    // The platform is declared first because the engine uses its services and has to go before it.
    Engine engine(platform.Services(), EngineConfig{});
    EXPECT_EQ(FontService::Fonts(), &platform.fonts);
    Text* label = engine.GetScene().CreateObject("Label")->AddComponent<Text>();
    label->SetText("hello");
    // One frame is enough for the new label to be laid out, rasterised and handed to the video
    // side as a single quad.
    engine.Step(1 / 60.0f);
    EXPECT_EQ(platform.video.LastQuadCount(), 1u);
    EXPECT_GT(platform.fonts.rasteriseCalls, 0);
}

}  // namespace
