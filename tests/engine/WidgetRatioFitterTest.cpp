// The aspect ratio fitter in the layout phase.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace tr;

namespace {

// Runs the layout pass on a rectangle inside an 800 x 400 frame and checks the size and place it
// ends with. Fitted() makes the child with its mode, ratio and starting size, the test adjusts it,
// and UpdateLayoutGroups does the work. Results are compared through ExpectNear, which allows
// 0.001 on each axis.
void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

// An 800 x 400 frame to fit into.
struct FitterFixture : ::testing::Test {
    Scene scene;
    SceneObject* frame = scene.CreateObject("frame");
    void SetUp() override {
        frame->Layout().sizeDelta = {800, 400};
        // The frame stands off the origin, so a centre of (0, 0) in its own space cannot be
        // confused with the scene's origin.
        frame->Layout().anchoredPosition = {300, 200};
    }
    AspectRatioFitter* Fitted(AspectMode mode, float ratio, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = (parent ? parent : frame)->CreateChild("fitted");
        o->Layout().sizeDelta = size;
        auto* f = o->AddComponent<AspectRatioFitter>();
        f->m_AspectMode = mode;
        f->m_AspectRatio = ratio;
        return f;
    }
};

// Centre of the rectangle in its parent's space.
Vec2 Centre(const RectTransform& r) { return r.LocalPosition() + r.LocalRect().Center(); }

}  // namespace

TEST_F(FitterFixture, EveryModeSizesTheRectangle) {
    struct Case {
        const char* what;
        AspectMode mode;
        float ratio;
        Vec2 start, pivot, anchor, size;
    };
    const Vec2 mid{0.5f, 0.5f};
    // Fitting takes the largest size that stays inside the frame, enveloping the smallest that
    // covers it. At ratio 4 the full width gives 800 x 200, which fits, but covering the height of
    // 400 takes 1600 x 400.
    const Case cases[] = {
        {"none leaves it", AspectMode::None, 2, {100, 100}, mid, mid, {100, 100}},
        {"width controls height", AspectMode::WidthControlsHeight, 2, {300, 100}, mid, mid, {300, 150}},
        {"height controls width", AspectMode::HeightControlsWidth, 0.5f, {300, 100}, mid, mid, {50, 100}},
        {"fit, limited by height", AspectMode::FitInParent, 1, {10, 10}, mid, mid, {400, 400}},
        {"fit, limited by width", AspectMode::FitInParent, 4, {10, 10}, mid, mid, {800, 200}},
        {"fit, off-centre pivot and anchors", AspectMode::FitInParent, 1, {10, 10}, {0, 1}, {1, 0}, {400, 400}},
        {"envelope, by width", AspectMode::EnvelopeParent, 1, {10, 10}, mid, mid, {800, 800}},
        {"envelope, by height", AspectMode::EnvelopeParent, 4, {10, 10}, {0.2f, 0.7f}, {0, 0}, {1600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AspectRatioFitter* f = Fitted(c.mode, c.ratio, c.start);
        RectTransform& r = f->Layout();
        r.pivot = c.pivot;
        r.anchorMin = r.anchorMax = c.anchor;
        r.anchoredPosition = {77, -33};
        UpdateLayoutGroups(scene);
        ExpectNear(r.Size(), c.size);
        // These two modes overwrite the offset and centre the rectangle whatever its pivot: with
        // pivot (0, 1) and side 400, the pivot has to land at (-200, 200).
        if (c.mode == AspectMode::FitInParent || c.mode == AspectMode::EnvelopeParent)
            ExpectNear(Centre(r), {0, 0});  // centred on the frame
        else
            ExpectNear(r.anchoredPosition, {77, -33});
        scene.Destroy(&f->Owner());
        scene.FlushDestroyed();
    }
}

TEST_F(FitterFixture, FollowsAWidthSetByTheParentGroupInTheSameFrame) {
    auto* group = frame->AddComponent<VerticalLayoutGroup>();
    group->m_ChildControlWidth = true;
    group->m_Padding = {50, 50, 0, 0};
    AspectRatioFitter* picture = Fitted(AspectMode::WidthControlsHeight, 2, {10, 10});
    SceneObject* caption = frame->CreateChild("caption");
    caption->Layout().sizeDelta = {100, 20};
    UpdateLayoutGroups(scene);
    // 800 less 50 on each side is 700, and half of that is 350. The caption's centre is then at
    // -160; placed by the picture's starting height of 10, it would be at 180.
    ExpectNear(picture->Layout().Size(), {700, 350});
    EXPECT_NEAR(caption->Layout().LocalPosition().y, 200 - 350 - 10, 1e-3f);
}

TEST_F(FitterFixture, BadRatioIsLoggedOnceAndIgnored) {
    LogCapture log;
    AspectRatioFitter* f = Fitted(AspectMode::FitInParent, 0, {30, 40});
    UpdateLayoutGroups(scene);
    UpdateLayoutGroups(scene);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    ExpectNear(f->Layout().Size(), {30, 40});
    f->m_AspectRatio = -1;
    UpdateLayoutGroups(scene);
    EXPECT_EQ(log.Count(LogKind::Error), 1);
    // A valid ratio takes effect on the next pass, even after an error was logged. At 2 the frame
    // is filled exactly.
    f->m_AspectRatio = 2;
    UpdateLayoutGroups(scene);
    ExpectNear(f->Layout().Size(), {800, 400});
}
