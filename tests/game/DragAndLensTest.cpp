// Dragging within limits and the lens over an enlarged picture, through real finger drags.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "game/framework/DragBase.h"
#include "game/framework/MagnifierBase.h"
#include "tests/support/MotionStage.h"

namespace {

struct DragAndLens : ::testing::Test, testing_support::MotionStage {
    void SetUp() override { Build(); }
    void TearDown() override { tr::Canvas::SetScreenSize({1920, 1080}); }
    tr::Vec2 Anchored(const std::string& path) { return Obj(path)->Layout().anchoredPosition; }
};

void ExpectNear(tr::Vec2 got, tr::Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

}  // namespace

TEST_F(DragAndLens, TheCornerTakenStaysUnderTheFinger) {
    tr::Vec2 corner = World("Board/Piece") + tr::Vec2{-48, 48};  // just inside the top-left corner
    Drag(corner, corner + tr::Vec2{130, -70}, 8, false);
    ExpectNear(Get<game::DragBase>("Board/Piece")->Offset(), {48, -48});
    ExpectNear(Anchored("Board/Piece"), {130, -70});  // no jump of the pivot to the finger
    ExpectNear(World("Board/Piece") + tr::Vec2{-48, 48}, corner + tr::Vec2{130, -70});
    Pointer(false, corner + tr::Vec2{130, -70});
    Frames(3);
    ExpectNear(Anchored("Board/Piece"), {130, -70});  // stays where it was let go
}

TEST_F(DragAndLens, OnALetterboxedWindowThePieceStillFollowsTheFinger) {
    platform.video.SetScreenSize({1000, 1000});  // canvas units are 0.52 pixels, bands above and below
    Frames(1);
    tr::Vec2 corner = World("Board/Piece") + tr::Vec2{40, -40};
    Drag(corner, corner + tr::Vec2{-200, 100});
    ExpectNear(Anchored("Board/Piece"), {-200, 100});
}

TEST_F(DragAndLens, EachAxisIsPinnedOnItsOwn) {
    struct Case {
        const char* what;
        tr::Vec2 move;
        tr::Vec2 expected;
    };
    const Case cases[] = {
        {"far right: x pinned, y follows", {900, 60}, {300, 60}},
        {"far down: y pinned, x follows", {-120, -700}, {-120, -200}},
        {"past the top-left corner", {-2000, 2000}, {-300, 200}},
        {"inside: no pinning", {250, -150}, {250, -150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Obj("Board/Piece")->Layout().anchoredPosition = {0, 0};
        tr::Vec2 at = World("Board/Piece") + tr::Vec2{20, 10};
        Drag(at, at + c.move);
        ExpectNear(Anchored("Board/Piece"), c.expected);
    }
    // A second drag starts from where the first left the piece, with a fresh grab offset.
    tr::Vec2 at = World("Board/Piece");
    Drag(at, at + tr::Vec2{-100, 0});
    ExpectNear(Anchored("Board/Piece"), {150, -150});
}

TEST_F(DragAndLens, TheLensWorksOutItsLimitsAndTheWindowNeverShowsPastThePicture) {
    auto* lens = Get<game::MagnifierBase>("Desk/Lens");
    // Enlarged 1200 x 800 behind a 200 x 150 window at magnification 2: half (500, 325), reach (250, 162.5).
    ExpectNear(lens->m_Max, {250, 162.5f});  // the scene's ±999 are replaced
    ExpectNear(lens->m_Min, {-250, -162.5f});
    ExpectNear(lens->RegionPos(), {0, 0});
    ExpectNear(Anchored("Desk/Window/Big"), {0, 0});

    tr::Vec2 at = World("Desk/Lens");
    Drag(at, at + tr::Vec2{100, 40});
    ExpectNear(Anchored("Desk/Lens"), {100, 40});
    ExpectNear(Anchored("Desk/Window"), {100, 40});  // the window travels with the lens
    ExpectNear(Anchored("Desk/Window/Big"), {-200, -80});  // the picture the other way, twice as far

    at = World("Desk/Lens");
    Drag(at, at + tr::Vec2{1000, -1000});  // far past the bottom-right
    ExpectNear(Anchored("Desk/Lens"), {250, -162.5f});
    ExpectNear(Anchored("Desk/Window/Big"), {-500, 325});  // -half.x: the picture's edge on the window's
    // The right edges and the bottom edges meet (corners: bottom-left, top-left, top-right, bottom-right).
    auto window = Obj("Desk/Window")->Layout().WorldCorners();
    auto big = Obj("Desk/Window/Big")->Layout().WorldCorners();
    EXPECT_NEAR(window[2].x, big[2].x, 0.01f);
    EXPECT_NEAR(window[0].y, big[0].y, 0.01f);
}

TEST_F(DragAndLens, TheLensKeepsTheLimitsOfItsFirstRun) {
    Obj("Desk/Lens")->Layout().anchoredPosition = {50, 50};  // moved by other code after first run
    tr::Vec2 at = World("Desk/Lens");
    Drag(at, at + tr::Vec2{1000, 1000});
    ExpectNear(Anchored("Desk/Lens"), {250, 162.5f});
    ExpectNear(Anchored("Desk/Window/Big"), {-500, -325});
}
