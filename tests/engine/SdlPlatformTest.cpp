// The SDL backend, headless: pictures in and out, what a frame puts where on the screen, texture
// uploads, input events, and the system services' rules.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "platform/PlatformText.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlImageCodec.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/SdlVideo.h"
#include "tests/support/ScopedEnv.h"

namespace fs = std::filesystem;
using namespace tr;

namespace {

constexpr Vec2 kCanvas{1920, 1080};
constexpr Rgba8 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kYellow{255, 255, 0, 255};

// A fresh folder under the system's temp folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        m_path = fs::temp_directory_path() / ("tenrooms-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

using testing_support::ScopedEnv;

void AddRect(DrawList& list, Rect r, Color c, const std::shared_ptr<Texture>& texture = nullptr) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.AddQuad(texture, corners, c);
}

Rgba8 At(const DecodedImage& image, int x, int topDownRow) {
    std::size_t i = (static_cast<std::size_t>(topDownRow) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

std::string Show(Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// A window-pixel spot (top-down rows, as the PNG stores them) and the colour it must have.
struct Spot {
    int x, row;
    Rgba8 color;
};

void ExpectSpots(const DecodedImage& image, std::initializer_list<Spot> spots) {
    for (const Spot& s : spots) {
        EXPECT_EQ(Show(At(image, s.x, s.row)), Show(s.color)) << "at pixel (" << s.x << ", " << s.row << ")";
    }
}

std::shared_ptr<Texture> SolidTexture(int w, int h, Rgba8 c, bool keep) {
    auto t = std::make_shared<Texture>(w, h, std::vector<Rgba8>(static_cast<std::size_t>(w) * h, c));
    t->keepPixels = keep;
    return t;
}

}  // namespace

// ---- Image codec ----------------------------------------------------------------------------

TEST(SdlImageCodec, RoundTripKeepsEveryByte) {
    TempFolder tmp;
    SdlImageCodec codec;  // on its own: no SDL video is running
    // 3 x 2, so swapped rows or columns show; transparent, half-transparent and opaque pixels.
    DecodedImage picture{3, 2, {0, 0, 0, 0,      255, 0, 0, 255,   0, 255, 0, 255,
                                200, 100, 50, 128, 0, 0, 255, 255, 255, 255, 255, 1}};
    ASSERT_TRUE(codec.SavePng(tmp / "p.png", picture));

    DecodedImage back;
    std::string error;
    ASSERT_TRUE(codec.LoadPng(tmp / "p.png", back, error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, picture.rgba);
}

TEST(SdlImageCodec, FailuresGiveAReasonAndLogNothing) {
    TempFolder tmp;
    std::ofstream(tmp / "text.png") << "not a picture";
    SdlImageCodec codec;
    for (const std::string& file : {tmp / "missing.png", tmp / "text.png"}) {
        SCOPED_TRACE(file);
        LogCapture log;
        DecodedImage out;
        std::string error;
        EXPECT_FALSE(codec.LoadPng(file, out, error));
        EXPECT_FALSE(error.empty());
        EXPECT_TRUE(log.Lines().empty());
    }

    LogCapture log;
    DecodedImage wrongSize{4, 4, std::vector<std::uint8_t>(10)};
    EXPECT_FALSE(codec.SavePng(tmp / "bad.png", wrongSize));
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_FALSE(fs::exists(tmp / "bad.png"));
}

// ---- Letterbox arithmetic -------------------------------------------------------------------

TEST(SdlLetterbox, FitsTheCanvasCentred) {
    struct Case {
        Vec2 screen, canvas;
        float scale;
        PixelRect area;
    } cases[] = {
        {{1920, 1080}, kCanvas, 1.0f, {0, 0, 1920, 1080}},
        {{1280, 720}, kCanvas, 2.0f / 3.0f, {0, 0, 1280, 720}},
        {{2560, 1080}, kCanvas, 1.0f, {320, 0, 1920, 1080}},     // bars left and right
        {{1000, 1000}, kCanvas, 1000.0f / 1920, {0, 219, 1000, 562}},  // bars top and bottom
        {{1920, 1080}, {0, 1080}, 0.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        Letterbox box = Letterbox::Fit(c.screen, c.canvas);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_EQ(box.Area(), c.area);
    }
}

TEST(SdlLetterbox, CanvasRectsBecomeTopDownPixelRects) {
    struct Case {
        Vec2 screen;
        Rect canvas;
        PixelRect pixels;
    } cases[] = {
        {{1920, 1080}, {-100, -400, 100, 200}, {860, 740, 100, 200}},  // below the centre: lower rows
        {{1920, 1080}, {-500, 200, 200, 200}, {460, 140, 200, 200}},
        {{1280, 720}, {0, 0, 300, 150}, {640, 260, 200, 100}},
        {{2560, 1080}, {-2000, -2000, 4000, 4000}, {320, 0, 1920, 1080}},  // cut to the canvas
        {{1920, 1080}, {5000, 0, 10, 10}, {}},                             // off the canvas
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.canvas.x) + ", " + std::to_string(c.canvas.y));
        EXPECT_EQ(Letterbox::Fit(c.screen, kCanvas).ToPixelRect(c.canvas), c.pixels);
    }
}

// ---- Headless rendering ---------------------------------------------------------------------

class SdlRender : public testing::Test {
protected:
    // Renders and reads the frame back through a screenshot.
    DecodedImage Shot(const DrawList& list, Vec2 reference = kCanvas) {
        platform.Video().Render(list, reference);
        std::string file = tmp / "shots/frame.png";
        EXPECT_TRUE(platform.Video().SaveScreenshot(file));
        DecodedImage image;
        std::string error;
        EXPECT_TRUE(platform.Images().LoadPng(file, image, error)) << error;
        return image;
    }

    TempFolder tmp;
    SdlPlatform platform{SdlOptions{.headless = true}};
};

TEST_F(SdlRender, HeadlessScreenIsTheReferenceSize) {
    ASSERT_TRUE(platform.Ok());
    EXPECT_EQ(platform.Video().ScreenSize(), Vec2(1920, 1080));
}

TEST_F(SdlRender, QuadsAndClipsLandWhereTheCanvasSays) {
    DrawList list;
    AddRect(list, {-500, 200, 200, 200}, {1, 0, 0});  // upper left of the centre
    // A square turned 45 degrees: a diamond around canvas (400, -200), corners 100 away.
    const Vec2 diamond[4] = {{400, -300}, {300, -200}, {400, -100}, {500, -200}};
    list.AddQuad(nullptr, diamond, {0, 1, 0});
    list.PushClip({-100, -400, 100, 200});
    AddRect(list, {-100, -400, 200, 200}, {0, 0, 1});  // only its left half is inside the clip
    list.PopClip();
    AddRect(list, {300, 200, 200, 200}, {1, 1, 0});  // after PopClip nothing is clipped

    DecodedImage image = Shot(list);
    ASSERT_EQ(image.width, 1920);
    ASSERT_EQ(image.height, 1080);
    ExpectSpots(image, {
        {960, 540, kBlack},                                      // canvas origin, nothing drawn
        {560, 240, kRed}, {462, 142, kRed}, {657, 337, kRed},    // canvas y 200..400 is rows 140..340
        {560, 840, kBlack},                                      // where a missing y flip would put it
        {457, 240, kBlack}, {663, 240, kBlack}, {560, 137, kBlack}, {560, 343, kBlack},
        {1360, 740, kGreen}, {1430, 740, kGreen}, {1360, 810, kGreen},
        {1430, 810, kBlack}, {1290, 670, kBlack},                // corners of an unturned square
        {900, 840, kBlue}, {957, 840, kBlue},
        {963, 840, kBlack}, {1000, 840, kBlack},                 // the clipped-off half
        {1360, 240, kYellow},
    });
}

TEST_F(SdlRender, LetterboxScalesAndKeepsBarsBlack) {
    struct Case {
        const char* name;
        Vec2 reference;
        Rect quad;
        std::initializer_list<Spot> spots;
    } cases[] = {
        // 4:3 canvas: the screen is wider, so bars left and right; the quad overreaches the canvas.
        {"pillarbox", {1440, 1080}, {-2000, -2000, 4000, 4000},
         {{100, 540, kBlack}, {237, 540, kBlack}, {243, 540, kWhite}, {1676, 540, kWhite}, {1683, 540, kBlack},
          {1800, 540, kBlack}}},
        // Taller canvas: half scale, bars left and right of a 960 wide area.
        {"half scale", {1920, 2160}, {-2000, -2000, 4000, 4000},
         {{470, 540, kBlack}, {490, 540, kWhite}, {1430, 540, kWhite}, {1450, 540, kBlack}}},
        // Half-size canvas drawn twice as big: canvas (0..100, 0..100) is pixels 960..1160, rows 340..540.
        {"double scale", {960, 540}, {0, 0, 100, 100},
         {{1150, 350, kWhite}, {970, 530, kWhite}, {1170, 350, kBlack}, {1150, 330, kBlack}, {970, 550, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        AddRect(list, c.quad, Color::White());
        ExpectSpots(Shot(list, c.reference), c.spots);
    }
}

TEST_F(SdlRender, AlphaBlendsOverWhatIsBelow) {
    // Drawn one texel per pixel at canvas (0..2, 0..1): pixels 960 and 961 of row 539.
    auto texture = std::make_shared<Texture>(2, 1, std::vector<Rgba8>{{0, 0, 255, 0}, {0, 0, 255, 255}});
    DrawList list;
    AddRect(list, {-200, -100, 400, 200}, {1, 0, 0});
    AddRect(list, {-200, -100, 200, 200}, {1, 1, 1, 0.5f});  // half white over the left half
    AddRect(list, {0, 0, 2, 1}, Color::White(), texture);    // clear texel left, blue right

    DecodedImage image = Shot(list);
    Rgba8 mixed = At(image, 860, 540);
    EXPECT_NEAR(mixed.r, 255, 3);
    EXPECT_NEAR(mixed.g, 128, 3);
    EXPECT_NEAR(mixed.b, 128, 3);
    ExpectSpots(image, {{960, 539, kRed}, {961, 539, kBlue}});
}

TEST_F(SdlRender, AMirroredQuadShowsItsWholePictureTheOtherWayRound) {
    // Two texels, red then blue, on a 400 x 200 quad; mirrored, its corners run right to left,
    // as a picture scaled (-1, 1) gives them. Both triangles must land whole, blue now on the left.
    auto texture = std::make_shared<Texture>(2, 1, std::vector<Rgba8>{{255, 0, 0, 255}, {0, 0, 255, 255}});
    const Vec2 mirrored[4] = {{200, -100}, {200, 100}, {-200, 100}, {-200, -100}};
    DrawList list;
    list.AddQuad(texture, mirrored, Color::White());
    ExpectSpots(Shot(list), {
        // Each corner of each half, clear of the seam where the two texels may blend.
        {770, 450, kBlue}, {770, 630, kBlue}, {840, 450, kBlue}, {840, 630, kBlue},
        {1080, 450, kRed}, {1080, 630, kRed}, {1150, 450, kRed}, {1150, 630, kRed},
        {750, 540, kBlack}, {1170, 540, kBlack},
    });
}

TEST_F(SdlRender, ChangedPixelsUploadAlone) {
    // 4 x 4 red texture drawn one texel per pixel at canvas (0..4, 0..4): pixels 960..963, rows 536..539.
    auto texture = SolidTexture(4, 4, {255, 0, 0, 255}, true);
    DrawList list;
    AddRect(list, {0, 0, 4, 4}, Color::White(), texture);

    platform.Video().Render(list, kCanvas);
    EXPECT_EQ(texture->uploads, 1);
    EXPECT_EQ(texture->uploadedPixels, 16);
    EXPECT_TRUE(texture->Dirty().Empty());

    texture->SetPixel(1, 2, {0, 0, 255, 255});  // y up: the second row from the top
    DecodedImage image = Shot(list);
    EXPECT_EQ(texture->uploads, 2);
    EXPECT_EQ(texture->uploadedPixels, 17);
    ExpectSpots(image, {{961, 537, kBlue}, {961, 538, kRed}, {960, 537, kRed}, {962, 537, kRed}, {963, 536, kRed}});

    platform.Video().Render(list, kCanvas);  // nothing changed: nothing to send
    EXPECT_EQ(texture->uploads, 2);
    EXPECT_EQ(texture->uploadedPixels, 17);
}

TEST_F(SdlRender, ScreenshotFailuresAreLogged) {
    LogCapture log;
    EXPECT_FALSE(platform.Video().SaveScreenshot(tmp / "early.png"));  // nothing rendered yet
    EXPECT_EQ(log.Count(LogKind::Error), 1);

    platform.Video().Render(DrawList{}, kCanvas);
    std::ofstream(tmp / "file") << "x";
    EXPECT_FALSE(platform.Video().SaveScreenshot(tmp / "file/shot.png"));  // parent is a file
    EXPECT_EQ(log.Count(LogKind::Error), 2);
}

TEST(SdlWindowed, ScreenshotDrawsTheLastFrameAgain) {
    // A real window on SDL's display-less driver: the frame is presented, so the screenshot
    // has to draw it once more offscreen.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    TempFolder tmp;
    SdlPlatform platform{SdlOptions{.windowWidth = 960, .windowHeight = 720}};
    ASSERT_TRUE(platform.Ok());
    EXPECT_EQ(platform.Video().ScreenSize(), Vec2(960, 720));  // canvas at half scale, rows 90..630

    DrawList list;
    AddRect(list, {0, 0, 200, 200}, {1, 0, 0});  // pixels 480..580, rows 260..360
    platform.Video().Render(list, kCanvas);
    ASSERT_TRUE(platform.Video().SaveScreenshot(tmp / "w.png"));
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(platform.Images().LoadPng(tmp / "w.png", image, error)) << error;
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 720);
    ExpectSpots(image, {{530, 310, kRed}, {530, 250, kBlack}, {590, 310, kBlack}, {470, 310, kBlack}});
}

namespace {

// What a window shows now, as RGBA rows top-down (the surface holds 0x..RRGGBB).
std::vector<Rgba8> WindowPixels(SdlVideo& video) {
    SDL_Surface* screen = SDL_GetWindowSurface(video.Window());
    std::vector<Rgba8> out;
    if (!screen || screen->format->BytesPerPixel != 4) return out;
    for (int y = 0; y < screen->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(screen->pixels) + y * screen->pitch);
        for (int x = 0; x < screen->w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(row[x], screen->format, &r, &g, &b);
            out.push_back({r, g, b, 255});
        }
    }
    return out;
}

}  // namespace

TEST(SdlWindowed, RedrawingOnlyWhatChangedShowsWhatAWholeFrameShows) {
    // A software-drawn window keeps its last frame: a frame then redraws only the changed areas,
    // with pictures kept at their drawn size and soft ones blended straight into the window.
    // Whatever the path, the window must end up as the headless renderer draws the same frame.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlPlatform window{SdlOptions{.windowWidth = 1920, .windowHeight = 1080}};
    SdlPlatform headless{SdlOptions{.headless = true}};
    ASSERT_TRUE(window.Ok());
    ASSERT_TRUE(headless.Ok());

    // An opaque backdrop of four colours, a soft-edged glow, a tinted label and a small box,
    // each picture drawn at its own size (filtering is not what this is about).
    std::vector<Rgba8> back;
    for (int y = 0; y < 1080; ++y)
        for (int x = 0; x < 1920; ++x) back.push_back(x < 960 ? (y < 540 ? kRed : kGreen) : (y < 540 ? kBlue : kYellow));
    std::vector<Rgba8> glow;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) glow.push_back({255, 240, 200, static_cast<Uint8>((x + y) * 255 / 1120)});
    // Over the glow, an opaque card with cut corners (what changes under it shows only around
    // it), and a soft medal turning over the card's edge.
    std::vector<Rgba8> card;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            card.push_back({static_cast<Uint8>(x * 255 / 300), 90, static_cast<Uint8>(y), 
                            static_cast<Uint8>(std::min(x, 299 - x) + std::min(y, 199 - y) < 6 ? 0 : 255)});
    std::vector<Rgba8> medal;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) medal.push_back({static_cast<Uint8>(150 + x / 2), 120, static_cast<Uint8>(100 + y), 180});
    struct Pictures {  // one set per renderer: a texture lives with one renderer at a time
        std::shared_ptr<Texture> back, glow, label, card, medal;
    };
    auto pictures = [&] {
        Pictures p{std::make_shared<Texture>(1920, 1080, back), std::make_shared<Texture>(640, 480, glow),
                   SolidTexture(300, 100, {200, 200, 200, 200}, false),  // too big to count as plain
                   std::make_shared<Texture>(300, 200, card), std::make_shared<Texture>(100, 100, medal)};
        p.label->SetPixel(0, 0, {0, 0, 0, 0});
        return p;
    };
    Pictures forWindow = pictures(), forHeadless = pictures();
    auto frame = [](const Pictures& p, float glowAlpha, float boxX, float turn) {
        DrawList list;
        AddRect(list, {-960, -540, 1920, 1080}, Color::White(), p.back);
        AddRect(list, {-300, -200, 640, 480}, {1, 1, 1, glowAlpha}, p.glow);
        AddRect(list, {-150, -100, 300, 200}, Color::White(), p.card);
        AddRect(list, {200, 300, 300, 100}, {0.9f, 0.6f, 0.3f, 0.8f}, p.label);
        AddRect(list, {boxX, -400, 60, 60}, {0, 0, 0.5f});
        // Turned about (0, 100), the card's top edge; corners bottom-left, top-left, top-right, bottom-right.
        const float c = std::cos(turn) * 50, s = std::sin(turn) * 50;
        const Vec2 corners[4] = {{-c + s, 100 - s - c}, {-c - s, 100 - s + c}, {c - s, 100 + s + c}, {c + s, 100 + s - c}};
        list.AddQuad(p.medal, corners, Color::White());
        return list;
    };
    struct Step {
        float glowAlpha, boxX, turn;
    } steps[] = {{0.5f, -800, 0},    {0.5f, -800, 0},    {0.7f, -800, 0.3f}, {0.3f, -700, 0.6f},
                 {0.6f, -600, 0.9f}, {0.6f, -600, 0.9f}, {0.2f, -500, 1.2f}, {0.4f, -500, 2.0f}};
    std::vector<DrawList> frames, headlessFrames;
    for (const Step& s : steps) {
        frames.push_back(frame(forWindow, s.glowAlpha, s.boxX, s.turn));
        headlessFrames.push_back(frame(forHeadless, s.glowAlpha, s.boxX, s.turn));
    }
    int partial = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        auto areas = i == 0 ? std::nullopt : ChangedAreas(frames[i - 1], frames[i], kCanvas);
        if (areas && window.Video().RenderChanged(frames[i], kCanvas, *areas))
            ++partial;
        else
            window.Video().Render(frames[i], kCanvas);
        window.Video().Present();

        headless.Video().Render(headlessFrames[i], kCanvas);
        TempFolder tmp;
        ASSERT_TRUE(headless.Video().SaveScreenshot(tmp / "h.png"));
        DecodedImage want;
        std::string error;
        ASSERT_TRUE(headless.Images().LoadPng(tmp / "h.png", want, error)) << error;
        std::vector<Rgba8> got = WindowPixels(window.Video());
        ASSERT_EQ(got.size(), static_cast<std::size_t>(want.width) * want.height);
        // Along the turned medal's edges the two renderers pick their pixels by different rules.
        const DrawCommand& medalQuad = frames[i].Commands().back();
        auto onMedalEdge = [&](int x, int y) {
            const Vec2 p{static_cast<float>(x) + 0.5f - 960, 540 - (static_cast<float>(y) + 0.5f)};
            for (int k = 0; k < 4; ++k) {
                Vec2 a = medalQuad.vertices[k].position, b = medalQuad.vertices[(k + 1) % 4].position;
                Vec2 ab{b.x - a.x, b.y - a.y}, ap{p.x - a.x, p.y - a.y};
                float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
                if (std::hypot(ap.x - t * ab.x, ap.y - t * ab.y) < 1.5f) return true;
            }
            return false;
        };
        int worst = 0, wrong = 0;
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x) {
                if (onMedalEdge(x, y)) continue;
                Rgba8 w = At(want, x, y), g = got[static_cast<std::size_t>(y) * want.width + x];
                int d = std::max({std::abs(w.r - g.r), std::abs(w.g - g.g), std::abs(w.b - g.b)});
                worst = std::max(worst, d);
                if (d > 3) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "worst difference " << worst;
    }
    EXPECT_GE(partial, 3);  // the frames after the first were drawn in part
}

// ---- Textures across backends and renderers -------------------------------------------------

TEST(SdlTextures, BothBackendsCountUploadsAndDropPixelsAlike) {
    SdlPlatform sdl{SdlOptions{.headless = true}};
    NullVideo null;
    for (IVideo* video : {static_cast<IVideo*>(&sdl.Video()), static_cast<IVideo*>(&null)}) {
        SCOPED_TRACE(video == &null ? "null" : "sdl");
        auto dropped = SolidTexture(8, 8, {1, 2, 3, 255}, false);
        auto kept = SolidTexture(8, 8, {1, 2, 3, 255}, true);
        DrawList list;
        AddRect(list, {0, 0, 8, 8}, Color::White(), dropped);
        AddRect(list, {20, 0, 8, 8}, Color::White(), kept);
        AddRect(list, {40, 0, 8, 8}, Color::White(), kept);  // the same texture twice: one upload

        video->Render(list, kCanvas);
        EXPECT_FALSE(dropped->HasPixels());
        EXPECT_EQ(dropped->uploads, 1);
        ASSERT_TRUE(kept->HasPixels());
        EXPECT_EQ(kept->GetPixel(7, 7), (Rgba8{1, 2, 3, 255}));
        EXPECT_EQ(kept->uploads, 1);
        EXPECT_EQ(kept->uploadedPixels, 64);

        kept->SetPixel(0, 0, {});
        kept->SetPixel(2, 1, {});  // the dirty region is the 3 x 2 box around both
        video->Render(list, kCanvas);
        EXPECT_EQ(kept->uploads, 2);
        EXPECT_EQ(kept->uploadedPixels, 64 + 6);
    }
}

TEST(SdlTextures, TextureOutlivesItsRenderer) {
    auto kept = SolidTexture(4, 4, {0, 255, 0, 255}, true);
    auto dropped = SolidTexture(4, 4, {0, 255, 0, 255}, false);
    auto orphan = SolidTexture(4, 4, {0, 255, 0, 255}, false);
    DrawList list;
    AddRect(list, {0, 0, 64, 64}, Color::White(), kept);
    AddRect(list, {-64, 0, 64, 64}, Color::White(), dropped);
    {
        SdlPlatform first{SdlOptions{.headless = true}};
        first.Video().Render(list, kCanvas);
        DrawList once;
        AddRect(once, {100, 0, 4, 4}, Color::White(), orphan);
        first.Video().Render(once, kCanvas);
    }
    ASSERT_NE(kept->backend, nullptr);  // its SDL texture died with the renderer
    // Its SDL texture is gone already; handing it to SDL again would touch freed memory.
    SDL_ClearError();
    orphan.reset();
    EXPECT_STREQ(SDL_GetError(), "");

    TempFolder tmp;
    SdlPlatform second{SdlOptions{.headless = true}};
    LogCapture log;
    second.Video().Render(list, kCanvas);
    EXPECT_EQ(kept->uploads, 2);  // the new renderer needs its own copy
    EXPECT_TRUE(log.Contains("no pixels to upload", LogKind::Warning));
    ASSERT_TRUE(second.Video().SaveScreenshot(tmp / "s.png"));
    DecodedImage image;
    std::string error;
    ASSERT_TRUE(second.Images().LoadPng(tmp / "s.png", image, error)) << error;
    ExpectSpots(image, {{990, 510, kGreen}, {930, 510, kBlack}});

    list.Clear();
    kept.reset();  // frees its SDL texture while the renderer lives
    dropped.reset();
}

// ---- Input events ---------------------------------------------------------------------------

class SdlInputEvents : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform.Ok());
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    static void Key(SDL_Scancode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    InputFrame Poll() {
        InputFrame frame;
        platform.Input().Poll(frame);
        return frame;
    }
    void ExpectPointer(bool down, Vec2 at) {
        InputFrame f = Poll();
        EXPECT_EQ(f.pointer.down, down);
        EXPECT_EQ(f.pointer.position, at);
    }

    SdlPlatform platform{SdlOptions{.headless = true}};
};

TEST_F(SdlInputEvents, MouseAndFirstFingerAreOnePointerWithYUp) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    ExpectPointer(true, {100, 880});
    Mouse(SDL_MOUSEMOTION, 300, 400);
    ExpectPointer(true, {300, 680});
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);  // a finger while the mouse is held does not take over
    ExpectPointer(true, {300, 680});
    Mouse(SDL_MOUSEBUTTONUP, 300, 400);
    ExpectPointer(false, {300, 680});

    // SDL sends its mouse copy of a touch just before the finger; only the finger counts.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 2, 0.25f, 0.75f);
    ExpectPointer(true, {480, 270});
    Finger(SDL_FINGERDOWN, 3, 0.9f, 0.9f);     // a second finger is ignored
    Finger(SDL_FINGERMOTION, 3, 0.8f, 0.8f);
    Mouse(SDL_MOUSEMOTION, 7, 7);              // so is the mouse while a finger is down
    ExpectPointer(true, {480, 270});
    Finger(SDL_FINGERMOTION, 2, 0.5f, 0.25f);
    ExpectPointer(true, {960, 810});
    Finger(SDL_FINGERUP, 3, 0.8f, 0.8f);
    ExpectPointer(true, {960, 810});
    Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERUP, 2, 0.5f, 0.5f);
    ExpectPointer(false, {960, 540});

    Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // SDL's touch copy of the mouse
    ExpectPointer(false, {960, 540});
}

TEST_F(SdlInputEvents, QuickTapsAreSeenOneChangePerFrame) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Mouse(SDL_MOUSEBUTTONUP, 10, 10);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    const bool expected[] = {true, false, true, false, false};
    for (bool down : expected) EXPECT_EQ(Poll().pointer.down, down);
}

TEST_F(SdlInputEvents, BackPressesAndQuitCountForOneFrame) {
    Key(SDL_SCANCODE_ESCAPE);
    Key(SDL_SCANCODE_ESCAPE, true);  // a held key repeating is still one press
    Key(SDL_SCANCODE_AC_BACK);
    Key(SDL_SCANCODE_SPACE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    InputFrame first = Poll();
    EXPECT_EQ(first.backPresses, 2);
    EXPECT_TRUE(first.quit);
    InputFrame second = Poll();
    EXPECT_EQ(second.backPresses, 0);
    EXPECT_FALSE(second.quit);
}

// ---- System services ------------------------------------------------------------------------

TEST(SdlSystem, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/help?q=1", true}, {"http://example.org", true}, {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false}, {"javascript:x", false}, {"", false}, {"https://", false},
        {"http:///etc/passwd", false}, {"https://example.org/a b", false}, {"ftp://example.org", false},
        {"mailto:someone@example.org", false}, {" https://example.org", false},
    };
    SdlSystem sdl(true);  // headless: nothing is launched
    NullSystem null;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        EXPECT_EQ(sdl.OpenUrl(c.url), c.opens);
        EXPECT_EQ(log.Contains(std::string("open url: ") + c.url, LogKind::Log), c.opens);
        EXPECT_EQ(log.Count(LogKind::Error), c.opens ? 0 : 1);
        EXPECT_EQ(null.OpenUrl(c.url), c.opens);
    }
    EXPECT_EQ(null.openedUrls.size(), std::size(cases));
}

// The system takes an address as one argument and fails on a huge one while reporting success, so
// the game refuses it itself, with one line that does not repeat the whole address.
TEST(SdlSystem, AnAddressTooLongForTheSystemIsRefusedWithALine) {
    const std::string head = "https://example.org/?q=";
    const std::string atLimit = head + std::string(kMaxWebAddressBytes - head.size(), 'a');
    const std::string huge = head + std::string(200 * 1024, 'a');
    SdlSystem sdl(true);
    NullSystem null;
    {
        LogCapture log;
        EXPECT_TRUE(sdl.OpenUrl(atLimit));
        EXPECT_TRUE(null.OpenUrl(atLimit));
        EXPECT_EQ(log.Count(LogKind::Error), 0);
    }
    for (const std::string& url : {atLimit + "a", huge}) {
        LogCapture log;
        EXPECT_FALSE(sdl.OpenUrl(url));
        EXPECT_FALSE(null.OpenUrl(url));
        EXPECT_EQ(log.Count(LogKind::Error), 2);
        EXPECT_TRUE(log.Contains("longer than " + std::to_string(kMaxWebAddressBytes) + " bytes", LogKind::Error));
        EXPECT_FALSE(log.Contains(url, LogKind::Error));
        EXPECT_FALSE(log.Contains("open url: ", LogKind::Log));
    }
}

TEST(SdlLocale, LocaleNamesBecomeLanguageCodes) {
    const std::map<std::string, std::string> cases = {
        {"zh_TW.UTF-8", "zh-tw"}, {"de_DE", "de-de"}, {"C", ""}, {"en", "en"}, {"POSIX", ""}, {"", ""},
        {"C.UTF-8", ""}, {"sr_RS@latin", "sr-rs"}, {"pt-BR", "pt-br"}, {"zh-Hant", "zh-hant"}, {"en US", ""},
        {"_US", ""},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(NormaliseLocale(name), code) << "'" << name << "'";
}

TEST(SdlLocale, EnvironmentVariablesInPriorityOrder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::string code;
    } cases[] = {
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-tw"},
        {{{"LANGUAGE", "pt_BR:pt:en"}, {"LANG", "en_US.UTF-8"}}, "pt-br"},
        {{{"LANGUAGE", ""}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "de_DE"}}, "fr-fr"},
        {{{"LC_ALL", "C"}, {"LANG", "de_DE"}}, ""},  // LC_ALL wins, and C says nothing
        {{{"LANGUAGE", ":"}, {"LC_ALL", "it_IT"}}, "it-it"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        std::string seen = LanguageFromEnvironment([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(seen, c.code) << "expected " << c.code;
    }
}

TEST(SdlSystem, LanguageAndDataFolderComeFromTheUsersSettings) {
    TempFolder tmp;
    ScopedEnv language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    ScopedEnv lang("LANG", "zh_TW.UTF-8");
    ScopedEnv data("XDG_DATA_HOME", tmp.Path().c_str());
    SdlSystem system(true);

    EXPECT_EQ(system.SystemLanguage(), "zh-tw");
    std::string folder = system.DataFolder();
    EXPECT_EQ(fs::path(folder), tmp.Path() / "TenRooms" / "TenRooms");
    EXPECT_TRUE(fs::is_directory(folder));
}
