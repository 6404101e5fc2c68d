// The SDL_ttf font service with the game's fonts (DejaVu Sans, Noto Sans CJK): every script of the
// game's languages draws, Japanese gets its own Han forms, and a label reaches the screen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/FontService.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"

using namespace tr;

namespace {

// Pixels with any coverage.
int Ink(const DecodedImage& image) {
    // Starts at byte 3 and steps by 4, so it reads just the alpha of each RGBA pixel. A pixel
    // counts whatever its colour, even when barely covered (alpha 1).
    int n = 0;
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] > 0;
    return n;
}

// Lowest row with coverage in columns [x0, x1), or -1.
int LowestInk(const DecodedImage& image, int x0, int x1) {
    // Row 0 is the top, so scanning upwards from the last row makes the first hit the lowest one.
    // Columns are clamped to the picture, so a range that overreaches it is cut short, and an
    // empty range gives -1.
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = std::max(0, x0); x < std::min(x1, image.width); ++x)
            if (image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 0) return y;
    return -1;
}

// GoogleTest builds a new fixture for each test, so each one repeats the font lookup and starts
// with an empty log. That is why the tests can demand exact error counts.
class SdlFontsTest : public ::testing::Test {
protected:
    DecodedImage Draw(std::string_view text, FontStyle style) {
        DecodedImage image;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used
        // in a function that returns a picture. After a failure the test carries on with whatever
        // is in the image.
        EXPECT_TRUE(fonts.Rasterise(text, style, image)) << text;
        return image;
    }

    LogCapture log;  // first, so it hears the fonts being looked for
    SdlFonts fonts;
};

TEST_F(SdlFontsTest, FindsBothFamiliesInBothWeights) {
    for (bool cjk : {false, true})
        for (bool bold : {false, true}) EXPECT_FALSE(fonts.FontFile(cjk, bold).empty()) << cjk << bold;
    EXPECT_EQ(log.Count(LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);
}

TEST_F(SdlFontsTest, DrawsEveryScriptOfTheGamesLanguagesWithNoMissingGlyph) {
    struct Case {
        const char* language;
        const char* text;
        CjkFace face;
    };
    const Case cases[] = {
        {"English", "The key is under the mat, isn't it?", CjkFace::SimplifiedChinese},
        {"Chinese", "中文：钥匙在垫子下面。", CjkFace::SimplifiedChinese},
        {"Japanese", "ひらがな・カタカナ・漢字「鍵」", CjkFace::Japanese},
        {"Korean", "한국어: 열쇠는 매트 밑에", CjkFace::Korean},
        {"Russian", "Русский: ключ под ковриком", CjkFace::SimplifiedChinese},
        {"German", "Schlüssel größer ÄÖÜ", CjkFace::SimplifiedChinese},
        {"French", "Clé « élève » ça œuvre", CjkFace::SimplifiedChinese},
    };
    for (const Case& c : cases)
        for (int variant = 0; variant < 4; ++variant) {
            // The two low bits of variant choose the style: 0 is plain, 1 bold, 2 italic, 3 both.
            FontStyle style{32, (variant & 1) != 0, (variant & 2) != 0, c.face};
            SCOPED_TRACE(std::string(c.language) + " bold " + std::to_string(style.bold) + " italic " +
                         std::to_string(style.italic));
            EXPECT_TRUE(fonts.MissingGlyphs(c.text, style).empty());
            DecodedImage image = Draw(c.text, style);
            LineMetrics m = fonts.Metrics(style);
            if (style.italic) EXPECT_GE(image.width, fonts.Measure(c.text, style));  // slanted: may overhang
            else EXPECT_EQ(image.width, fonts.Measure(c.text, style));
            // The picture spans ascent plus descent and no more. The line height may be larger but
            // never smaller, so the pictures of two stacked lines don't overlap.
            EXPECT_EQ(image.height, m.ascent + m.descent);
            // At least a twentieth of the area must be covered: a 400 x 40 picture needs more than
            // 800 inked pixels. This catches a run that comes back with the right size but almost
            // blank.
            EXPECT_GT(Ink(image), image.width * image.height / 20);
            EXPECT_GE(m.lineHeight, m.ascent + m.descent);
        }
    EXPECT_EQ(log.Count(LogKind::Error), 0);
}

TEST_F(SdlFontsTest, JapaneseHanDiffersFromChineseHanButLatinDoesNot) {
    for (const char* han : {"直", "骨", "角"}) {
        DecodedImage ja = Draw(han, {48, false, false, CjkFace::Japanese});
        DecodedImage zh = Draw(han, {48, false, false, CjkFace::SimplifiedChinese});
        // Equal sizes are required first. Otherwise the inequality below could pass merely because
        // the pictures differ in size, without showing that the glyph shapes differ.
        ASSERT_EQ(ja.rgba.size(), zh.rgba.size()) << han;
        EXPECT_GT(Ink(ja), 0);
        EXPECT_NE(ja.rgba, zh.rgba) << han;
    }
    EXPECT_EQ(Draw("Hello", {48, false, false, CjkFace::Japanese}).rgba,
              Draw("Hello", {48, false, false, CjkFace::SimplifiedChinese}).rgba);
}

TEST_F(SdlFontsTest, StylesAndSizesChangeThePicture) {
    // The text mixes Latin and Han, so each comparison with this plain picture covers a run that
    // needs both font families.
    DecodedImage regular = Draw("Room 七", {32, false, false});
    EXPECT_NE(Draw("Room 七", {32, true, false}).rgba, regular.rgba);
    DecodedImage italic = Draw("Room 七", {32, false, true});
    EXPECT_NE(italic.rgba, regular.rgba);
    // Slanting keeps the advance: the italic run reaches further only by its overhang.
    EXPECT_EQ(fonts.Measure("Room 七", {32, false, true}), regular.width);
    EXPECT_GT(Draw("Room", {32, false, true}).width, fonts.Measure("Room", {32, false, true}));
    EXPECT_GT(Ink(Draw("Room 七", {32, true, false})), Ink(regular));
    DecodedImage big = Draw("Room 七", {64, false, false});
    // Doubling the size should about double the picture. Asking for more than one and a half times
    // leaves room for rounding: a width of 100 must grow past 150.
    EXPECT_GT(big.width, regular.width * 3 / 2);
    EXPECT_GT(big.height, regular.height * 3 / 2);
}

TEST_F(SdlFontsTest, PiecesFromBothFamiliesShareOneBaseline) {
    FontStyle style{48, false, false, CjkFace::Japanese};
    // The advance of H marks where the second character starts, so the picture can be split there
    // and each half searched for its own lowest ink.
    int latin = fonts.Measure("H", style);
    DecodedImage image = Draw("H中", style);
    int ascent = fonts.Metrics(style).ascent;
    // The baseline lies just under row ascent - 1, the last row above it. With an ascent of 45, H
    // must end on row 43, 44 or 45.
    EXPECT_NEAR(LowestInk(image, 0, latin), ascent - 1, 1);  // H stands on the baseline
    int han = LowestInk(image, latin, image.width);           // 中 goes a little below it
    EXPECT_GE(han, ascent - 1);
    // The limit is integer division, 48 / 5 = 9 rows past the ascent. If the two families were
    // aligned by their tops instead of their baselines, the Han character could land outside this
    // range.
    EXPECT_LE(han, ascent + 48 / 5);
}

// Empty and blank differ: an empty run yields no picture and returns false, while spaces yield a
// picture that has width but no ink. The broken text is written as two literals because a hex
// escape takes in every hex digit after it, and b is one.
TEST_F(SdlFontsTest, EmptyAndBlankRunsDrawNothingVisible) {
    DecodedImage image;
    EXPECT_FALSE(fonts.Rasterise("", {}, image));
    EXPECT_EQ(fonts.Measure("", {}), 0);
    EXPECT_TRUE(fonts.Rasterise("   ", {}, image));
    EXPECT_GT(image.width, 0);
    EXPECT_EQ(Ink(image), 0);
    // Broken UTF-8 draws replacement marks rather than failing.
    EXPECT_GT(Ink(Draw("a\xff" "b", {})), 0);
    EXPECT_EQ(log.Count(LogKind::Error), 0);
}

TEST(SdlFontsMissing, AMissingFamilyIsOneErrorLineAndItsCharactersDrawNothing) {
    testing_support::TempFolder tmp("fonts");
    std::filesystem::create_directories(tmp.Path() / "some/where");
    // The font is copied from wherever a default SdlFonts finds it, so this test needs DejaVu Sans
    // installed. That temporary object is made before the log capture below, which keeps its
    // lookup out of the error count.
    std::filesystem::copy_file(SdlFonts().FontFile(false, false), tmp.Path() / "some/where/DejaVuSans.ttf");
    const std::string nowhere = (tmp.Path() / "nowhere").string();
    LogCapture log;
    // Neither family folder exists, so a font can only come from the search list. The copy sits
    // two folders deep, so the search has to descend to find it.
    SdlFonts fonts(SdlFontFolders{nowhere, nowhere, {tmp.Path().string()}});
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_TRUE(log.Contains("Noto Sans CJK", LogKind::Error));
    EXPECT_EQ(fonts.FontFile(false, false), (tmp.Path() / "some/where/DejaVuSans.ttf").string());  // found by name

    FontStyle style{32, true, false};  // no bold file either: the regular one is emboldened
    DecodedImage latin, han, mixed;
    EXPECT_TRUE(fonts.Rasterise("Key", style, latin));
    EXPECT_GT(Ink(latin), 0);
    // With no drawable character the run counts as failed and measures 0. In the mixed run below,
    // the undrawable characters take no space, so its width equals that of "Key" alone.
    EXPECT_FALSE(fonts.Rasterise("中文", style, han));
    EXPECT_EQ(fonts.Measure("中文", style), 0);
    EXPECT_EQ(fonts.MissingGlyphs("K中", style), U"中");
    EXPECT_TRUE(fonts.Rasterise("Key中文", style, mixed));
    EXPECT_EQ(mixed.width, latin.width);
    // Still the single line from construction: drawing, measuring and asking about missing
    // characters add no errors of their own.
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

TEST(SdlFontsMissing, WithNoFontsAtAllLabelsDrawNothing) {
    testing_support::TempFolder tmp("nofonts");
    const std::string empty = tmp.Path().string();
    LogCapture log;
    SdlFonts fonts(SdlFontFolders{empty, empty, {empty}});
    EXPECT_EQ(log.Count(LogKind::Error), 2);
    DecodedImage image;
    EXPECT_FALSE(fonts.Rasterise("Key", {}, image));
    EXPECT_EQ(fonts.Measure("Key", {}), 0);
    EXPECT_EQ(fonts.Metrics({}).lineHeight, 0);

    // The font service is shared by the whole process, while this object is local to the test. It
    // must be unset before the test ends, or later labels would reach a destroyed object.
    FontService::SetFonts(&fonts);
    Scene scene;
    Text* label = scene.CreateObject("Label")->AddComponent<Text>();
    label->SetText("<b>Key</b> 中文\nmore");
    DrawList list;
    label->Draw(list);
    EXPECT_EQ(list.QuadCount(), 0u);
    // The text has two lines, but with no fonts the line height is 0, so the label asks for no
    // height.
    EXPECT_EQ(label->PreferredHeight(), 0);
    FontService::SetFonts(nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 2);
}

// ---- The game's cut faces ------------------------------------------------------------------

const std::string kCutFonts = std::string(TR_BUILD_ASSETS) + "/Fonts";

// The cut faces alone: DejaVu as usual, no system CJK face behind them.
SdlFontFolders CutOnly() {
    // Starts from the default folders, so whatever isn't replaced below, DejaVu's location
    // included, keeps its usual value.
    SdlFontFolders folders;
    folders.cjk = kCutFonts + "/no-system-faces";
    // Emptying the search list matters as much as the wrong folder above: a search could still
    // turn up an installed CJK face and hide a gap in the cut ones.
    folders.search = {};
    folders.cut = kCutFonts;
    return folders;
}

// Four set-ups are compared: the system's faces as the reference, cut faces with the system's
// behind them, cut faces alone, and a cut folder that isn't there.
TEST(SdlFontsCut, CutFacesDrawFirstAndTheSystemFacesFillInWhatTheyLack) {
    LogCapture log;
    SdlFonts system;
    SdlFonts cut(SdlFontFolders{.cut = kCutFonts});
    SdlFonts cutOnly(CutOnly());
    SdlFonts noCut(SdlFontFolders{.cut = kCutFonts + "/missing"});
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const std::string weight = bold ? "Bold" : "Regular";
        EXPECT_EQ(cut.FontFile(true, bold), kCutFonts + "/NotoSansCJKsc-" + weight + ".otf");
        EXPECT_EQ(cut.FontIndex(true, bold), 0);
        EXPECT_EQ(cut.FontFile(true, bold, true), system.FontFile(true, bold));  // the full face behind
        // The index is checked along with the path because one font collection file can hold
        // several faces, so the same path alone doesn't prove the same face.
        EXPECT_EQ(cut.FontIndex(true, bold, true), system.FontIndex(true, bold));
        EXPECT_EQ(noCut.FontFile(true, bold), system.FontFile(true, bold));  // no cut face: the system's
        // With nothing behind the cut face, asking for the face behind it gives the cut file
        // itself.
        EXPECT_EQ(cutOnly.FontFile(true, bold, true), cut.FontFile(true, bold));
    }

    // The texts' characters draw from the cut face exactly as from the full one, in each region's
    // forms and both weights.
    struct Case {
        const char* text;
        CjkFace face;
    } cases[] = {
        {"要离开这个房间吗？Leave?", CjkFace::SimplifiedChinese},
        {"この部屋を出ますか？", CjkFace::Japanese},
        {"이 방을 나갈까요?", CjkFace::Korean},
    };
    for (const Case& c : cases) {
        for (bool bold : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (bold ? " bold" : ""));
            FontStyle style{40, bold, false, c.face};
            DecodedImage full, fromCut;
            ASSERT_TRUE(system.Rasterise(c.text, style, full));
            ASSERT_TRUE(cutOnly.Rasterise(c.text, style, fromCut));
            EXPECT_EQ(fromCut.width, full.width);
            EXPECT_EQ(fromCut.height, full.height);
            // Compared as a plain bool, so a mismatch doesn't print pixel bytes.
            EXPECT_TRUE(fromCut.rgba == full.rgba);
        }
    }

    // A character no text uses is not in the cut face; the full face behind it draws it.
    const char* rare = "龘";
    EXPECT_EQ(cutOnly.MissingGlyphs(rare, {}), U"龘");
    EXPECT_EQ(cut.MissingGlyphs(rare, {}), U"");
    EXPECT_EQ(cut.Measure(rare, {40}), system.Measure(rare, {40}));
    // Rules out the case where the two widths above agree only because both are 0.
    EXPECT_GT(cut.Measure(rare, {40}), 0);
    EXPECT_EQ(log.Count(LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);
}

TEST(SdlFontsCut, TheCutFacesHoldEveryCharacterOfTheTextTable) {
    std::ifstream in(std::string(TR_BUILD_ASSETS) + "/Texts/LanguageText.json");
    nlohmann::json table = nlohmann::json::parse(in);
    SdlFonts system;
    SdlFonts cutOnly(CutOnly());
    std::size_t texts = 0;
    // Any text may show in any region's face (a language's own name on the language buttons).
    for (const auto& info : table.at("Infos"))
        for (const auto& text : info.at("Texts")) {
            const std::string utf8 = text.get<std::string>();
            ++texts;
            for (CjkFace face : {CjkFace::SimplifiedChinese, CjkFace::Japanese, CjkFace::Korean})
                for (bool bold : {false, true}) {
                    FontStyle style{32, bold, false, face};
                    // Compared with the system's answer, not with an empty one: a character the
                    // full faces lack too is no fault of the cut. Each text gets six checks, three
                    // regions in two weights.
                    EXPECT_EQ(cutOnly.MissingGlyphs(utf8, style), system.MissingGlyphs(utf8, style))
                        << info.at("ID") << ": " << utf8;
                }
        }
    // Guards against an empty or nearly empty table, with which the loops above would pass without
    // checking anything.
    EXPECT_GT(texts, 100u);
}

TEST(SdlFontsScreen, ALabelReachesTheHeadlessScreen) {
    testing_support::TempFolder tmp("sdlfonts");
    SdlPlatform platform{SdlOptions{.headless = true}};
    ASSERT_TRUE(platform.Ok());
    Engine engine(platform.Services(), EngineConfig{});
    // The text language is global, so it is set back to "en" once the picture is saved.
    FontService::SetTextLanguage("ja");
    Text* label = engine.GetScene().CreateObject("Label")->AddComponent<Text>();
    label->Layout().sizeDelta = {600, 100};
    label->m_Alignment = TextAnchor::MiddleCenter;
    label->SetText("<color=red>鍵</color> key");
    // One step draws a frame, which has to happen before the screenshot, since that saves what was
    // last rendered.
    engine.Step(1 / 60.0f);
    std::string file = (tmp.Path() / "label.png").string();
    ASSERT_TRUE(engine.SaveScreenshot(file));
    FontService::SetTextLanguage("en");
    DecodedImage shot;
    std::string error;
    ASSERT_TRUE(platform.Images().LoadPng(file, shot, error)) << error;
    int red = 0, white = 0;
    // The label is 600 x 100 in the middle of a 1920 x 1080 screen: columns 960 - 300 to 960 + 300
    // and rows 540 - 50 to 540 + 50.
    for (int y = 490; y < 590; ++y)
        for (int x = 660; x < 1260; ++x) {
            const std::uint8_t* p = &shot.rgba[(static_cast<std::size_t>(y) * shot.width + x) * 4];
            // The limits accept only nearly full colours, so blended glyph edges mostly count as
            // neither. Red can come only from the tagged kanji and white from the untagged "key",
            // so both counts together show that each part was drawn in its own colour.
            red += p[0] > 200 && p[1] < 60 && p[2] < 60;
            white += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
}

}  // namespace
