/*
 * Checks the geometry of RectTransform and Camera with numbers that can be worked out by hand. The
 * layout tests hang objects on a canvas of 1920 by 1080 whose centre is the world origin, so it
 * spans -960 to 960 and -540 to 540 with y pointing up. They set anchors, rotation or scale and
 * compare the resulting world points. The camera tests carry points between screen and canvas in
 * both directions, the last one on into the space of a rotated object.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"

using namespace tr;

namespace {

// The tolerance absorbs the float error of rotations and divisions; at this scale it is far below
// one pixel.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

struct LayoutFixture : ::testing::Test {
    Scene scene;
    SceneObject* canvas = scene.CreateObject("canvas");
    void SetUp() override { canvas->Layout().sizeDelta = {1920, 1080}; }
};

}  // namespace

// The anchors span a frame in the parent, sizeDelta is added to its size, and the position moves
// the pivot. In the fifth row the frame is the whole canvas, so the size is 1880 by 1060; centred
// at x = 10 that gives -930 to 950. In the last row the pivot is the top middle, placed at (260,
// 540), so the box reaches from 150 to 370 and down to 240.
TEST_F(LayoutFixture, AnchorsPivotAndPositionPlaceTheRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, pos, size;
        Vec2 worldMin, worldMax;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {{0, 0}, {0, 0}, {0, 0}, {24, 24}, {100, 50}, {-936, -516}, {-836, -466}},
        {{1, 1}, {1, 1}, {1, 1}, {-24, -24}, {100, 50}, {836, 466}, {936, 516}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-960, -540}, {960, 540}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 0}, {-40, -20}, {-930, -530}, {950, 530}},
        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {260, 0}, {220, 300}, {150, 240}, {370, 540}},
    };
    for (const Case& c : cases) {
        SceneObject* o = canvas->CreateChild("o");
        RectTransform& r = o->Layout();
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.pos;
        r.sizeDelta = c.size;
        // Corners 0 and 2 are opposite: lower left and upper right while nothing is rotated.
        auto corners = r.WorldCorners();
        ExpectNear(corners[0], c.worldMin);
        ExpectNear(corners[2], c.worldMax);
    }
}

TEST_F(LayoutFixture, RotationAndScaleCarryToChildren) {
    SceneObject* p = canvas->CreateChild("p");
    p->Layout().anchoredPosition = {100, 0};
    p->Layout().rotation = 90;  // counter-clockwise
    p->Layout().scale = {2, 2};
    SceneObject* c = p->CreateChild("c");
    c->Layout().anchoredPosition = {10, 0};
    // The parent's scale comes first, then its rotation, then its position: (10, 0) becomes (20,
    // 0), then (0, 20), then (100, 20).
    ExpectNear(c->Layout().WorldPosition(), {100, 20});
    Vec2 local;
    ASSERT_TRUE(c->Layout().WorldToLocal({100, 20}, local));
    ExpectNear(local, {0, 0});
    // Has to undo the parent's transform. World (0, 0) is (-100, 0) from the parent, which means
    // (0, 50) in its turned and doubled space.
    c->Layout().SetWorldPosition({0, 0});
    ExpectNear(c->Layout().WorldPosition(), {0, 0});
}

TEST_F(LayoutFixture, HitRectangleHonoursRotation) {
    SceneObject* o = canvas->CreateChild("o");
    o->Layout().sizeDelta = {200, 20};
    EXPECT_TRUE(o->Layout().ContainsWorldPoint({90, 0}));
    // The turn swaps the extents, from 100 by 10 either side of the centre to 10 by 100.
    o->Layout().rotation = 90;
    EXPECT_FALSE(o->Layout().ContainsWorldPoint({90, 0}));
    EXPECT_TRUE(o->Layout().ContainsWorldPoint({0, 90}));
    o->Layout().scale = {0, 0};
    EXPECT_FALSE(o->Layout().ContainsWorldPoint({0, 0}));  // collapsed: no inverse, no hit
}

TEST_F(LayoutFixture, SetSizeAndLocalPositionWorkWithStretchedAnchors) {
    SceneObject* o = canvas->CreateChild("o");
    o->Layout().anchorMin = {0, 0};
    o->Layout().anchorMax = {1, 0};
    // The horizontal anchors already span 1920, so a width of 300 needs a sizeDelta.x of -1620.
    // Storing the size unchanged would be right for the height alone.
    o->Layout().SetSize({300, 40});
    ExpectNear(o->Layout().Size(), {300, 40});
    o->Layout().SetLocalPosition({5, 7});
    ExpectNear(o->Layout().LocalPosition(), {5, 7});
}

// The canvas keeps its shape and is centred on the screen. At 2560 by 1080 the scale is 1 and 640
// px are left over, so the canvas begins at x = 320. At 960 by 540 the scale is a half and there
// are no bars.
TEST(Camera, ScreenAndCanvasPointsRoundTripThroughTheLetterbox) {
    struct Case {
        Vec2 screen;
        Vec2 screenPoint, world;
    };
    const Case cases[] = {
        {{1920, 1080}, {960, 540}, {0, 0}},
        {{1920, 1080}, {0, 0}, {-960, -540}},
        {{960, 540}, {480, 270}, {0, 0}},
        {{960, 540}, {960, 540}, {960, 540}},
        {{2560, 1080}, {320, 0}, {-960, -540}},   // bars left and right
        {{1920, 1440}, {0, 180}, {-960, -540}},   // bars top and bottom
    };
    for (const Case& c : cases) {
        Camera cam{c.screen, {1920, 1080}};
        ExpectNear(cam.ScreenToWorld(c.screenPoint), c.world);
        ExpectNear(cam.WorldToScreen(c.world), c.screenPoint);
    }
}

TEST(Camera, ScreenPointToLocalPointOfARotatedNode) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    o->Layout().anchoredPosition = {100, 100};
    o->Layout().rotation = 180;
    Camera cam{{1920, 1080}, {1920, 1080}};
    Vec2 local;
    // The screen point is (110, 100) on the canvas, 10 to the right of the node. Turned by 180
    // degrees, that is 10 to the left in the node's own space.
    ASSERT_TRUE(ScreenPointToLocalPoint(o->Layout(), {960 + 110, 540 + 100}, cam, local));
    ExpectNear(local, {-10, 0});
}
