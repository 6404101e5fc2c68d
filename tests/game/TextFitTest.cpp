// The text-fit check on a small fixture (tests/fixtures/textfit laid over the built assets): each
// kind of fault is reported once, on its id, language and box, and a text that fits says nothing.
#include <gtest/gtest.h>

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

std::vector<std::string> CheckFixture() {
    tr::SdlImageCodec codec;
    tr::NullPlatform platform(&codec);
    tr::SdlFonts fonts;
    tr::Engine engine(platform.Services(), tr::EngineConfig{TR_BUILD_ASSETS, "", {std::string(TR_FIXTURES_DIR) + "/textfit"}});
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
