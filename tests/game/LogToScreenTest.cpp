// The testers' console: which lines it keeps, which it shows in which colour, where its window
// sits, and, on the headless SDL backend, that it is drawn over the scene and keeps its presses.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GuiPass.h"
#include "engine/ui/RichText.h"
#include "game/debug/LogToScreen.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlPlatform.h"

namespace fs = std::filesystem;
using game::LogToScreen;
using tr::Color;
using tr::LogKind;

namespace {

// Writes lines to the real log and checks what the testers' console keeps, shows and draws. The
// first tests read a console in a bare scene through its stored and visible lines; the window
// tests add an engine or an ImGui context without a screen; the last ones run the headless SDL
// platform and look at screenshots and pointer input. A console collects while it is enabled, and
// collapsing changes only what is shown. The canvas's screen size is shared by all tests in the
// process, so those that may change it put 1920 x 1080 back.
constexpr Color kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1}, kYellow{1, 0.92156863f, 0.015686275f, 1};

// Copies the texts out, so that a whole list can be compared with the expected strings in one
// check.
std::vector<std::string> Messages(const std::vector<LogToScreen::Line>& lines) {
    std::vector<std::string> out;
    for (auto& l : lines) out.emplace_back(l.message);
    return out;
}

// A console live in a scene of its own, collecting from the real log.
class Console : public testing::Test {
protected:
    // Goes through the log itself, so the console gets the line as a listener, as it would in the
    // game. The fixed stack text is what a later test looks for in the stored line.
    void Write(const std::string& message, LogKind kind = LogKind::Log) { tr::Log::Write(kind, message, "at Test()"); }
    // An empty console and an empty oldest message both give "", so tests that must tell them
    // apart check the number of lines too.
    std::string Front() const { return console->Logs().empty() ? "" : console->Logs().front().message; }

    // The scene is declared before the pointer because it creates and owns the console. No starts
    // are run here: the console collects from the moment it is added.
    tr::Scene scene;
    LogToScreen* console = scene.CreateObject("Console")->AddComponent<LogToScreen>();
};

// ---- What is kept and what is shown -----------------------------------------------------------

TEST_F(Console, CollapseHidesOnlyARepeatOfTheLineJustBeforeComparingTextsOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, LogKind>> written;
        // The messages expected with collapse on; with it off, all the written ones are expected.
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"a run folds to one", {{"a", LogKind::Log}, {"a", LogKind::Log}, {"a", LogKind::Log}}, {"a"}},
        {"only neighbours fold", {{"a", LogKind::Log}, {"b", LogKind::Log}, {"a", LogKind::Log}}, {"a", "b", "a"}},
        {"kinds are not compared", {{"a", LogKind::Error}, {"a", LogKind::Warning}}, {"a"}},
        {"case counts", {{"a", LogKind::Log}, {"A", LogKind::Log}}, {"a", "A"}},
        {"spaces count", {{"a", LogKind::Log}, {"a ", LogKind::Log}}, {"a", "a "}},
        {"empty messages fold", {{"", LogKind::Log}, {"", LogKind::Log}, {"x", LogKind::Log}}, {"", "x"}},
        {"runs between others", {{"a", LogKind::Log}, {"b", LogKind::Log}, {"b", LogKind::Log}, {"a", LogKind::Log},
                                 {"a", LogKind::Log}}, {"a", "b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One console serves all cases, so lines left from the case before would spoil the counts
        // and could fold with the new ones.
        console->Clear();
        for (auto& [message, kind] : c.written) Write(message, kind);
        // Collapse is turned on only after the lines are in, so it must work on lines already
        // stored.
        console->SetCollapse(true);
        EXPECT_EQ(Messages(console->VisibleLines()), c.shown);
        // Collapsing only hides: every line is still there and shows again without it.
        console->SetCollapse(false);
        EXPECT_EQ(console->VisibleLines().size(), c.written.size());
        EXPECT_EQ(console->Logs().size(), c.written.size());
    }
}

// Folding ignores the kind, and the first line of a run is the one that stays: here the error, so
// the warning's yellow is not seen.
TEST_F(Console, AFoldedRunShowsInTheColourOfItsFirstLine) {
    Write("same", LogKind::Error);
    Write("same", LogKind::Warning);
    console->SetCollapse(true);
    auto lines = console->VisibleLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].colour, kRed);
}

TEST_F(Console, EachKindShowsInItsColour) {
    struct Case {
        LogKind kind;
        // The number the console stores for the kind, which is also what KindColour takes.
        int number;
        Color colour;
    };
    const Case cases[] = {
        {LogKind::Error, 0, kRed},         {LogKind::Assert, 1, kWhite}, {LogKind::Warning, 2, kYellow},
        {LogKind::Log, 3, kWhite},         {LogKind::Exception, 4, kRed},
    };
    // Lines are written in the order of the table, so line i belongs to case i in the checks
    // below.
    for (const Case& c : cases) Write("kind " + std::to_string(c.number), c.kind);
    auto lines = console->VisibleLines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].number);
        EXPECT_EQ(console->Logs()[i].type, cases[i].number);
        EXPECT_EQ(console->Logs()[i].stackTrace, "at Test()");
        EXPECT_EQ(lines[i].colour, cases[i].colour);
    }
    // Numbers outside 0 to 4 get white and are not an error.
    EXPECT_EQ(LogToScreen::KindColour(7), kWhite);
    EXPECT_EQ(LogToScreen::KindColour(-1), kWhite);
}

TEST_F(Console, TheLimitDropsTheOldestLinesOnlyWhenRestricted) {
    struct Case {
        const char* name;
        bool restrict;
        int maxLogs;
        int written;
        std::size_t kept;
        std::string oldest;
    };
    // With a limit of 1000, the 1001 lines m0 to m1000 lose only m0, so m1 is the oldest. Limits
    // of zero and below drop even the line that has just arrived.
    const Case cases[] = {
        {"unrestricted keeps everything", false, 1000, 5000, 5000, "m0"},
        {"unrestricted ignores a tiny limit", false, 1, 50, 50, "m0"},
        {"up to the limit nothing goes", true, 1000, 1000, 1000, "m0"},
        {"one over the limit drops the oldest", true, 1000, 1001, 1000, "m1"},
        {"a zero limit keeps nothing", true, 0, 5, 0, ""},
        {"a negative limit keeps nothing", true, -3, 5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console->Clear();
        // Both settings are in place before the first line is written, since the limit is applied
        // as lines arrive.
        console->restrictLogCount = c.restrict;
        console->maxLogs = c.maxLogs;
        for (int i = 0; i < c.written; ++i) Write("m" + std::to_string(i));
        EXPECT_EQ(console->Logs().size(), c.kept);
        EXPECT_EQ(Front(), c.oldest);
        // back() needs a line to be there, and the cases with a limit of zero or less keep none.
        if (c.kept > 0) {
            EXPECT_EQ(console->Logs().back().message, "m" + std::to_string(c.written - 1));
        }
    }
}

TEST_F(Console, ALimitLoweredLaterTrimsAtTheNextLine) {
    for (int i = 0; i < 10; ++i) Write("m" + std::to_string(i));
    console->restrictLogCount = true;
    console->maxLogs = 3;
    EXPECT_EQ(console->Logs().size(), 10u);  // nothing happens until a line arrives
    // This one line makes eleven, and eight go at once to get down to three, so trimming must be
    // able to drop more than one line at a time.
    Write("m10");
    EXPECT_EQ(Messages(console->VisibleLines()), (std::vector<std::string>{"m8", "m9", "m10"}));
}

// Clear removes the lines but leaves the console listening, so the next line is the only one.
TEST_F(Console, ClearEmptiesAndCollectingGoesOn) {
    Write("one");
    Write("two", LogKind::Error);
    console->Clear();
    EXPECT_TRUE(console->Logs().empty());
    EXPECT_TRUE(console->VisibleLines().empty());
    Write("three", LogKind::Warning);
    ASSERT_EQ(console->Logs().size(), 1u);
    EXPECT_EQ(Front(), "three");
}

TEST_F(Console, AfterCloseNothingIsCollectedAndTheLinesShowAgainWhenReenabled) {
    Write("before");
    // Closing disables the console but keeps its lines. What is logged meanwhile is lost to it and
    // does not turn up when it is enabled again.
    console->Close();
    EXPECT_FALSE(console->Enabled());
    Write("while closed", LogKind::Error);
    EXPECT_EQ(Messages(console->VisibleLines()), (std::vector<std::string>{"before"}));

    console->SetEnabled(true);
    Write("after");
    EXPECT_EQ(Messages(console->VisibleLines()), (std::vector<std::string>{"before", "after"}));
}

TEST_F(Console, ADestroyedConsoleNoLongerListens) {
    Write("while alive");
    ASSERT_EQ(Front(), "while alive");
    // Other listeners may be registered, so the count is compared with the one from just before
    // and not with a fixed number.
    std::size_t listening = tr::Log::ListenerCount();
    // The object is only sure to be gone after FlushDestroyed. From then on the fixture's console
    // pointer must not be used.
    scene.Destroy(&console->Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(tr::Log::ListenerCount(), listening - 1);  // its listener went with it
    tr::LogCapture after;
    Write("after the console is gone");  // reaches the listeners that are left, and only them
    EXPECT_TRUE(after.Contains("after the console is gone"));
}

// ---- The window -------------------------------------------------------------------------------

TEST(ConsoleWindow, StartsAtTheTopWithTheScreenWidthAndAQuarterOfItsHeight) {
    struct Case {
        tr::Vec2 screen;
        // Full width and a quarter of the height: 1080 / 4 is 270, while 3 / 4 rounds down to a
        // height of 0.
        tr::Rect rect;
    };
    const Case cases[] = {
        {{1920, 1080}, {0, 0, 1920, 270}},
        {{1280, 723}, {0, 0, 1280, 180}},  // whole pixels: 723 / 4 rounds down
        {{640, 3}, {0, 0, 640, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + " x " + std::to_string(c.screen.y));
        // The frame loop reads the screen size; the console takes it when it starts.
        tr::NullPlatform platform;
        // The size must be set before the step that starts the console, because the rectangle is
        // worked out then.
        platform.video.SetScreenSize(c.screen);
        tr::Engine engine(platform.Services(), tr::EngineConfig{});
        auto* console = engine.GetScene().CreateObject("Console")->AddComponent<LogToScreen>();
        engine.Step(1.0f / 60);
        EXPECT_EQ(console->WindowRect(), c.rect);
    }
    // The cases leave other sizes behind, down to 640 x 3, which later tests would start with.
    tr::Canvas::SetScreenSize({1920, 1080});
}

// Dear ImGui without a screen: frames are built and thrown away; enough to see which windows
// the GUI pass makes.
class ImGuiWithoutScreen final : public tr::IDebugGui {
public:
    // Sets up what ImGui needs before its first frame when no backend does it. Without an ini file
    // name no window positions are read or saved, so a run cannot affect the next. Asking for the
    // font texture builds the atlas, which NewFrame requires; the pixels themselves are not used.
    ImGuiWithoutScreen() : m_context(ImGui::CreateContext()) {
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1920, 1080);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~ImGuiWithoutScreen() override { ImGui::DestroyContext(m_context); }
    bool IsAvailable() const override { return true; }
    void BeginFrame() override {
        // ImGui works on whichever context is current, so this one is selected before each frame.
        ImGui::SetCurrentContext(m_context);
        // ImGui expects a time step above zero on every frame after the first.
        ImGui::GetIO().DeltaTime = 1.0f / 60;
        ImGui::NewFrame();
        ++begun;
    }
    // Render also ends the frame; the draw data it leaves is not sent anywhere.
    void EndFrame() override { ImGui::Render(); }
    void SkipFrame() override { ++skipped; }

    // The window drawn in the last frame under this name, or null.
    ImGuiWindow* Shown(const char* name) const {
        // ImGui remembers windows that are no longer drawn, so finding one is not enough. Active
        // is reset only by the next NewFrame: after a skipped frame, a window still counts as
        // shown.
        ImGuiWindow* w = ImGui::FindWindowByName(name);
        return w && w->Active ? w : nullptr;
    }

    int begun = 0, skipped = 0;

private:
    ImGuiContext* m_context;
};

// Closing is checked by the frame counters: without a live console the pass begins no frame and
// calls SkipFrame instead.
TEST(ConsoleWindow, TheGuiPassDrawsItAtItsRectangleUntilClosed) {
    tr::Canvas::SetScreenSize({1920, 1080});
    tr::Scene scene;
    auto* console = scene.CreateObject("Console")->AddComponent<LogToScreen>();
    // The console takes its rectangle when it starts, and no engine runs here to start it.
    scene.RunStarts();
    // Kinds repeat every five lines and texts every seven, so neighbours always differ and
    // collapse folds none of the 3000 lines.
    for (int i = 0; i < 3000; ++i) tr::Log::Write(static_cast<LogKind>(i % 5), "line " + std::to_string(i % 7));
    console->SetCollapse(true);
    ImGuiWithoutScreen gui;

    tr::RunGuiPass(scene, &gui);
    ImGuiWindow* window = gui.Shown("Console###123456");
    ASSERT_NE(window, nullptr);
    // ImGui makes the ID from the part of the name starting at ###, so the title before it may
    // change without making a new window.
    EXPECT_EQ(window->ID, ImHashStr("###123456"));
    EXPECT_EQ((tr::Rect{window->Pos.x, window->Pos.y, window->Size.x, window->Size.y}), (tr::Rect{0, 0, 1920, 270}));
    EXPECT_EQ(console->WindowRect(), (tr::Rect{0, 0, 1920, 270}));
    EXPECT_EQ(gui.begun, 1);

    console->Close();
    tr::RunGuiPass(scene, &gui);
    EXPECT_EQ(gui.begun, 1);  // no GUI frame at all without a live console
    EXPECT_EQ(gui.skipped, 1);
    console->SetEnabled(true);
    tr::RunGuiPass(scene, &gui);
    EXPECT_NE(gui.Shown("Console###123456"), nullptr);
    EXPECT_EQ(console->Logs().size(), 3000u);
}

// ---- On the headless SDL backend --------------------------------------------------------------

bool IsRed(const std::uint8_t* p) { return p[0] > 200 && p[1] < 80 && p[2] < 80; }
// In bytes the console's yellow is about 255, 235, 4. Green tells it from red, which must stay
// under 80 there, and white fails both tests by its blue.
bool IsYellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 180 && p[2] < 80; }

// Runs the console on the real SDL platform without a display, so that drawing and input go the
// same way as in the game.
class ConsoleOnScreen : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp also skips the test body, so no test runs on a platform that
        // did not start.
        ASSERT_TRUE(platform.Ok());
        // Events still queued from starting up or from an earlier test could pass for presses of
        // this one.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        console = engine.GetScene().CreateObject("Console")->AddComponent<LogToScreen>();
        engine.Step(kFrame, false);  // the console starts and shows its first frame
    }
    void TearDown() override { tr::Canvas::SetScreenSize({1920, 1080}); }

    // Queues one press or release for the next step to read. SDL gives finger positions as a share
    // of the window, so x 1500 becomes 1500 / 1920 = 0.78125; mouse positions stay in pixels.
    static void Press(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
            e.tfinger.touchId = 1;
            e.tfinger.fingerId = 1;
            e.tfinger.x = x / 1920.0f;
            e.tfinger.y = y / 1080.0f;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&e);
    }
    // Runs one frame, which takes in the queued events, and returns the pointer state the engine
    // hands to the game.
    bool PointerDownAfterStep() {
        engine.Step(kFrame, false);
        return engine.LastInput().pointer.down;
    }

    static constexpr float kFrame = 1.0f / 60;
    // Declared before the engine, which is built from its services and so must be destroyed first.
    tr::SdlPlatform platform{tr::SdlOptions{.headless = true}};
    tr::Engine engine{platform.Services(), tr::EngineConfig{}};
    LogToScreen* console = nullptr;
};

TEST_F(ConsoleOnScreen, TheScreenshotShowsTheLinesInTheirColoursInTheTopQuarter) {
    tr::Log::Error("an error line");
    tr::Log::Info("an info line");
    tr::Log::Warning("a warning line");
    engine.Step(kFrame, false);

    // The process id keeps test processes running at the same time from writing to the same file.
    fs::path file = fs::temp_directory_path() / ("tenrooms-console-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(engine.SaveScreenshot(file.string()));
    tr::DecodedImage image;
    std::string error;
    ASSERT_TRUE(platform.Images().LoadPng(file.string(), image, error)) << error;
    // Removed as soon as it is decoded, before the checks that may end the test.
    fs::remove(file);
    ASSERT_EQ(image.width, 1920);

    // -1 stands for not found. Rows are read from the top, so the first match is the highest row
    // and the last match the lowest.
    int firstRed = -1, firstYellow = -1, lastColoured = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Four bytes a pixel, row after row: x 2 in row 1 starts at byte (1920 + 2) * 4 =
            // 7688.
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (IsRed(p) && firstRed < 0) firstRed = y;
            if (IsYellow(p) && firstYellow < 0) firstYellow = y;
            if (IsRed(p) || IsYellow(p)) lastColoured = y;
        }
    }
    ASSERT_GE(firstRed, 0) << "no red error text";
    ASSERT_GE(firstYellow, 0) << "no yellow warning text";
    EXPECT_LT(firstRed, firstYellow);  // oldest first: the error above the warning
    EXPECT_LT(lastColoured, 270);      // all of it in the top quarter, over an empty scene
}

// Collects the characters from the source text, so a new log line is covered without changing this
// test.
TEST_F(ConsoleOnScreen, TheGamesChineseLogLinesHaveTheirCharactersInTheConsoleFont) {
    // Every CJK character of a log line in the game's code.
    std::u32string characters;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TR_SOURCE_DIR) / "game")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            // The match is by line: every CJK character on a line with Log:: counts, also one in a
            // comment at its end.
            if (line.find("Log::") == std::string::npos) continue;
            // DecodeUtf8 sets n to the bytes it used, and the loop moves on by that many: three
            // for a common Chinese character.
            for (std::size_t i = 0, n = 0; i < line.size(); i += n)
                if (char32_t c = tr::DecodeUtf8(std::string_view(line).substr(i), n); tr::IsCjkCharacter(c)) characters += c;
        }
    }
    // Without this, a scan that found no characters would pass, as the loop below would check
    // nothing.
    ASSERT_GT(characters.size(), 20u);
    ImFont* font = ImGui::GetIO().Fonts->Fonts[0];
    // The usual lookup returns a substitute for a missing glyph; this one returns null, which is
    // what the test needs to see.
    for (char32_t c : characters) EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr) << "U+" << std::hex << static_cast<int>(c);
}

TEST_F(ConsoleOnScreen, CollapseIsAToggleThatShowsItsCheckMarkOnlyWhileOn) {
    // Pixels of the check mark's colour in the toolbar row, at the bottom of the console.
    auto checkMarkPixels = [&] {
        // The change of the toggle reaches the picture only once a frame is drawn after it.
        engine.Step(kFrame, false);
        fs::path file = fs::temp_directory_path() / ("tenrooms-toggle-" + std::to_string(getpid()) + ".png");
        EXPECT_TRUE(engine.SaveScreenshot(file.string()));
        tr::DecodedImage image;
        std::string error;
        EXPECT_TRUE(platform.Images().LoadPng(file.string(), image, error)) << error;
        fs::remove(file);
        int count = 0;
        // Only rows 180 to 269 and the first 600 columns are read, which leaves out the lines
        // listed higher up.
        for (int y = 180; y < 270 && y < image.height; ++y)
            for (int x = 0; x < 600 && x < image.width; ++x) {
                const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
                // Adds one for a pixel whose red, green and blue are each less than 12 away from
                // 66, 150, 250.
                count += std::abs(p[0] - 66) < 12 && std::abs(p[1] - 150) < 12 && std::abs(p[2] - 250) < 12;
            }
        return count;
    };
    // Zero before the toggle is touched shows that nothing else in that area has this colour.
    EXPECT_EQ(checkMarkPixels(), 0);
    console->SetCollapse(true);
    EXPECT_GT(checkMarkPixels(), 5);
    console->SetCollapse(false);
    EXPECT_EQ(checkMarkPixels(), 0);
}

TEST_F(ConsoleOnScreen, APressOnTheConsoleDoesNotReachTheGame) {
    struct Case {
        const char* name;
        Uint32 down, up;
        int x, y;
        bool reachesGame;
    };
    // The console covers rows 0 to 269, so presses at y 100 and 20 land on it, and those at 300
    // and 700 go to the game.
    const Case cases[] = {
        {"mouse on the console", SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, 600, 100, false},
        {"mouse below it", SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, 600, 700, true},
        {"finger on the console", SDL_FINGERDOWN, SDL_FINGERUP, 1500, 20, false},
        {"finger below it", SDL_FINGERDOWN, SDL_FINGERUP, 1500, 300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.down, c.x, c.y);
        EXPECT_EQ(PointerDownAfterStep(), c.reachesGame);
        // The release leaves the pointer up for the next case and must not itself read as a press,
        // wherever it lands.
        Press(c.up, c.x, c.y);
        EXPECT_FALSE(PointerDownAfterStep());
    }

    // A press and release arriving in one frame on the console leave the next frame alone too.
    Press(SDL_MOUSEBUTTONDOWN, 600, 100);
    Press(SDL_MOUSEBUTTONUP, 600, 100);
    // The first step takes in both events; the second shows that no press was held back for a
    // later frame.
    EXPECT_FALSE(PointerDownAfterStep());
    EXPECT_FALSE(PointerDownAfterStep());

    // Closed, the console takes nothing.
    console->Close();
    // One frame runs without the console first, so that the press is not judged by a frame that
    // still showed it.
    engine.Step(kFrame, false);
    Press(SDL_MOUSEBUTTONDOWN, 600, 100);
    EXPECT_TRUE(PointerDownAfterStep());
    Press(SDL_MOUSEBUTTONUP, 600, 100);
    EXPECT_FALSE(PointerDownAfterStep());
}

}  // namespace
