// The text-fit check on a small fixture (tests/fixtures/textfit laid over the built assets): each
// kind of fault is reported once, on its id, language and box, and a text that fits says nothing.
// With the faces the game ships, a character its cut faces lack is a missing glyph even where the
// full system face has it (tests/fixtures/textfit_cut, faces cut from texts without two of them).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runner/Engine.h"
#include "engine/ui/FontService.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tools/textfit/TextFit.h"

namespace {

std::vector<std::string> CheckFixture(const std::string& fixture = "textfit", const tr::SdlFontFolders& faces = {}) {
    tr::SdlImageCodec codec;
    tr::NullPlatform platform(&codec);
    tr::SdlFonts fonts(faces);
    tr::Engine engine(platform.Services(), tr::EngineConfig{TR_BUILD_ASSETS, "", {std::string(TR_FIXTURES_DIR) + "/" + fixture}});
    game::RegisterGameClasses(engine.Registry());
    return textfit::CheckTextFit(engine, fonts);
}

}  // namespace

TEST(TextFit, NamesEachFaultOfTheFixtureOnceByIdLanguageAndBox) {
    const std::string line = "Window_Chat/Box/Line: ", tag0 = "Window_Chat/Box/Tag0/Name: ", tag1 = "Window_Chat/Box/Tag1/Name: ";
    // Fixture texts and, in table order, the start of the one line each fault must give.
    const std::vector<std::string> expected = {
        "201 [de] UIRoot/Top/Dialog/Box/Buttons/Yes/Caption: overflows: ",  // a caption on its button
        "F_NAME_CAPTAIN [en] " + tag0 + "overflows: ",  // a character's name: on both tags
        "F_NAME_CAPTAIN [en] " + tag1 + "overflows: ",
        "F_NAME_NARRATOR [fr] " + tag0 + "overflows: ",  // the narrator's: on tag 0 only
        "F_LINE_LONG [de] " + line + "overflows: 6 lines",
        "F_LINE_WORD [en] " + line + "breaks inside a word: ",
        "F_LINE_WORD [ru] " + line + "breaks inside a word: ",
        "F_LINE_KEPT [zh] " + line + "breaks inside the kept word ",
        "F_LINE_GLYPH [ja] " + line + "no glyph for '\xF0\x93\x80\x80' (U+13000)",
        "F_UNUSED: shown in no box that the check knows",
    };
    tr::IFonts* before = tr::FontService::Fonts();
    std::vector<std::string> faults = CheckFixture();
    ASSERT_EQ(faults.size(), expected.size()) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i) EXPECT_EQ(faults[i].rfind(expected[i], 0), 0u) << faults[i];
    // The clean texts (the hero's name, a two-line dialogue line in every language) said nothing;
    // the game's text services are as they were.
    EXPECT_EQ(tr::FontService::Fonts(), before);
    EXPECT_EQ(tr::FontService::TextLanguage(), "en");
    EXPECT_TRUE(tr::FontService::KeepTogether().empty());
}

TEST(TextFit, ShippedFacesNameEachCharacterTheirCutLacks) {
    struct Case {
        const char* faces;
        tr::SdlFontFolders folders;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"the system's full faces", {}, {}},
        {"the fixture's cut faces", textfit::ShippedFaces(TR_TEXTFIT_CUT_FACES),
         {"F_LINE_NEW [zh] Window_Chat/Box/Line: no glyph for '\xE9\x92\xA5' (U+94A5)",
          "F_LINE_NEW [ja] Window_Chat/Box/Line: no glyph for '\xE9\x8D\xB5' (U+9375)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckFixture("textfit_cut", c.folders), c.expected) << c.faces;
}

TEST(TextFit, TellsWhichCutFacesAreMissing) {
    EXPECT_TRUE(textfit::MissingCutFaces(TR_TEXTFIT_CUT_FACES).empty());
    std::vector<std::string> none = textfit::MissingCutFaces(std::string(TR_FIXTURES_DIR) + "/textfit_cut");
    EXPECT_EQ(none.size(), 6u);
    EXPECT_NE(std::find(none.begin(), none.end(), "NotoSansCJKsc-Bold.otf"), none.end());
}
