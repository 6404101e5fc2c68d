#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/runner/Engine.h"
#include "engine/ui/RawImage.h"
#include "game/GameRegistry.h"
#include "game/framework/UIDETB.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

using namespace game;

namespace {

// A surface whose rectangle matches its 240 x 100 picture, so one layout unit is one pixel and the
// picture's pixel (120, 50) lies under the rectangle's centre.
struct CountingSurface : UIDETB {
    int completions = 0;
    void Complete() override { ++completions; }
};

struct ScratchSurface : ::testing::Test {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    std::unique_ptr<tr::Engine> engine;
    CountingSurface* surface = nullptr;

    void Make(const char* type, const char* shape, int pictureW = 240, int pictureH = 100, int rectW = 240, int rectH = 100) {
        files.Picture("Sprites/wall.png", pictureW, pictureH, {90, 80, 70, 255});
        std::string size = "[" + std::to_string(rectW) + ", " + std::to_string(rectH) + "]";
        files.Write("Prefabs/Scratch.json",
                    R"({"name": "UIRoot", "components": [{"type": "Canvas"}], "children": [{"name": "Wall", "layout": {"size": )" + size +
                        R"(}, "components": [{"type": "RawImage", "m_Texture": "Sprites/wall"}, {"type": "CountingSurface", "m_DrawType": ")" +
                        type + R"(", "m_DrawShape": ")" + shape + R"("}]}]})");
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{files.Root(), ""});
        RegisterGameClasses(engine->Registry());
        engine->Registry().Class<CountingSurface>("CountingSurface", "UIDETB");
        tr::LogCapture log;
        ASSERT_NE(engine->Prefabs().Instantiate("Prefabs/Scratch", engine->GetScene().Root()), nullptr);
        ASSERT_EQ(log.Count(tr::LogKind::Error), 0);
        surface = engine->GetScene().FindPath("UIRoot/Wall")->GetComponent<CountingSurface>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1 / 60.0f, false);
    }
    // The pointer at a point of the surface's rectangle (origin at its centre).
    void Pointer(bool down, tr::Vec2 local) { platform.input.SetPointer(down, engine->MainCamera().WorldToScreen(local)); }
    void Press(tr::Vec2 at) {
        Pointer(true, at);
        Frames(1);
    }
    void Release() {
        platform.input.SetPointer(false, engine->MainCamera().WorldToScreen({0, 0}));
        Frames(1);
    }
    int Alpha(int x, int y) { return surface->NowTex()->GetPixel(x, y).a; }
    int Cleared() {
        int n = 0;
        for (const auto& p : surface->NowTex()->TopDownPixels()) n += p.a == 0;
        return n;
    }
};

}  // namespace

TEST_F(ScratchSurface, TheDrawingTextureStartsAsTheOppositeOfTheBrush) {
    Make("Eraser", "Diamond");
    EXPECT_EQ(Cleared(), 0);
    EXPECT_FLOAT_EQ(surface->MaxAlpha(), 240.0f * 100 * 255);
    auto* raw = engine->GetScene().FindPath("UIRoot/Wall")->GetComponent<tr::RawImage>();
    EXPECT_EQ(raw->GetMaterial().GetTexture("_RendTex"), surface->NowTex());
    EXPECT_EQ(raw->GetTexture(), surface->RegionTex());  // the picture stays the raw image's own
    Make("Draw", "Diamond");
    EXPECT_EQ(Cleared(), 240 * 100);
}

TEST_F(ScratchSurface, APressLaysOneDabOfTheConfiguredShape) {
    struct Case {
        const char* shape;
        std::vector<std::pair<tr::Vec2, bool>> pixels;  // offset from the centre pixel, erased?
        int count;
    };
    // Radius 20: the circle keeps dx² + dy² <= 400, the square is the full 41 x 41.
    const Case cases[] = {
        {"Circle", {{{20, 0}, true}, {{0, -20}, true}, {{14, 14}, true}, {{15, 15}, false}, {{21, 0}, false}}, 1257},
        {"Diamond", {{{20, 20}, true}, {{-20, -20}, true}, {{21, 0}, false}, {{0, 21}, false}}, 41 * 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        Make("Eraser", c.shape);
        Press({0, 0});
        for (auto [offset, erased] : c.pixels)
            EXPECT_EQ(Alpha(120 + static_cast<int>(offset.x), 50 + static_cast<int>(offset.y)) == 0, erased) << offset.x << "," << offset.y;
        EXPECT_EQ(Cleared(), c.count);
    }
}

TEST_F(ScratchSurface, DabsAreClippedAtTheEdges) {
    Make("Eraser", "Diamond");
    Press({-120, -50});  // on the bottom-left pixel
    EXPECT_EQ(Cleared(), 21 * 21);
    EXPECT_EQ(Alpha(0, 0), 0);
    EXPECT_EQ(Alpha(20, 20), 0);
    EXPECT_EQ(Alpha(21, 0), 255);
}

TEST_F(ScratchSurface, AHeldFingerLaysSquaresAtEachFrameAndTheMidpointOnly) {
    Make("Eraser", "Circle");
    Press({-90, 0});  // a circle here
    Pointer(true, {90, 0});
    Frames(1);  // squares at 90 and at the midpoint 0
    EXPECT_EQ(Alpha(120 + 90 + 20, 50 + 20), 0);  // the corner of a square
    EXPECT_EQ(Alpha(120 + 20, 50 + 20), 0);
    EXPECT_EQ(Alpha(120 - 50, 50), 255);  // the gap a fast stroke leaves
    EXPECT_EQ(Alpha(120 + 50, 50), 255);
    Release();
}

TEST_F(ScratchSurface, CompletionIsTestedAtReleaseOnlyAndAgainAtEveryRelease) {
    Make("Eraser", "Diamond", 40, 40);  // the rectangle is 240 x 100 over a 40 x 40 picture
    // Rub everything away while holding on.
    Press({-100, -40});
    for (float x = -100; x <= 100; x += 20) {
        for (float y = -40; y <= 40; y += 20) {
            Pointer(true, {x, y});
            Frames(1);
        }
    }
    EXPECT_EQ(surface->completions, 0);
    EXPECT_EQ(Cleared(), 40 * 40);
    Release();
    EXPECT_EQ(surface->completions, 1);
    Press({0, 0});
    Release();
    EXPECT_EQ(surface->completions, 2);
}

TEST_F(ScratchSurface, TheThresholdsAreStrict) {
    // One square dab on the left half of an 82 x 41 picture paints exactly half of it.
    struct Case {
        const char* type;
        float rate;
        int completions;
    };
    for (const Case& c : {Case{"Draw", 0.5f, 0}, Case{"Draw", 0.49f, 1}, Case{"Eraser", 0.5f, 0}, Case{"Eraser", 0.49f, 1}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rate));
        Make(c.type, "Diamond", 82, 41, 82, 41);
        surface->m_CompleteRate = c.rate;
        Press({-21, 0});
        Release();
        EXPECT_FLOAT_EQ(surface->Coverage(), 0.5f);
        EXPECT_EQ(surface->completions, c.completions);
    }
}

TEST_F(ScratchSurface, InitTexRunsOnce) {
    Make("Eraser", "Diamond");
    float alpha = surface->MaxAlpha();
    Press({0, 0});
    Release();
    surface->InitTex();
    EXPECT_FLOAT_EQ(surface->MaxAlpha(), alpha);
    EXPECT_EQ(Cleared(), 41 * 41);  // the drawing is not reset
}
