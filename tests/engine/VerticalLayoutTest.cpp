// The vertical layout group: exact child rectangles, fitted heights, nested groups in one frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace tr;

namespace {

// Describes one child of a table case. The defaults let a row name only the size; the remaining
// fields follow in declaration order, so reordering them would change the meaning of the rows.
struct Kid {
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchor{0.5f, 0.5f};
    bool active = true;
};

// Top-left corner of a child's rectangle in its parent's space (no rotation or scale involved).
Vec2 TopLeft(const SceneObject& o) {
    // The rectangle is relative to the pivot and y points up, so the top is y + h. A 100 x 50
    // child with a centred pivot has its corner at position + (-50, 25), so at (-130, 245) the
    // corner is (-180, 270).
    Rect r = o.Layout().LocalRect();
    return o.Layout().LocalPosition() + Vec2{r.x, r.y + r.h};
}

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

// Builds groups and children on a shared canvas. scene must be declared before canvas, whose
// initialiser uses it.
struct VerticalFixture : ::testing::Test {
    Scene scene;
    SceneObject* canvas = scene.CreateObject("canvas");
    void SetUp() override { canvas->Layout().sizeDelta = {1920, 1080}; }

    // Without a parent the group hangs on the canvas; passing one nests it inside another group.
    SceneObject* Group(Vec2 size, Vec2 pivot = {0.5f, 0.5f}, SceneObject* parent = nullptr) {
        SceneObject* g = (parent ? parent : canvas)->CreateChild("group");
        g->Layout().sizeDelta = size;
        g->Layout().pivot = pivot;
        g->Layout().anchoredPosition = {123, -45};  // somewhere off the centre: positions are local
        g->AddComponent<VerticalLayoutGroup>();
        return g;
    }
    static SceneObject* Add(SceneObject* parent, Vec2 size) {
        SceneObject* c = parent->CreateChild("child");
        c->Layout().sizeDelta = size;
        return c;
    }
};

}  // namespace

TEST_F(VerticalFixture, ChildrenLandExactlyWhereTheSettingsSay) {
    // The group is 400 x 600; with a centred pivot its local rectangle is x -200..200, y -300..300.
    struct Case {
        const char* what;
        Vec2 groupPivot;
        float spacing;
        // The order is left, right, top, bottom.
        LayoutPadding padding;
        ChildAlignment align;
        bool controlWidth;
        std::vector<Kid> kids;
        // Corners are in the group's local space, so they depend on the group's pivot. Inactive
        // children have no entry.
        std::vector<Vec2> topLeft;  // of each active child
        std::vector<float> width;   // of each active child
    };
    // In the first row the left edge is -200 + 20 = -180 and the tops are 300 - 30 = 270, 270 - 50
    // - 10 = 210 and 210 - 80 - 10 = 120. Middle alignment halves the spare height: 600 - 110 =
    // 490, so the first top is 300 - 245 = 55. Uneven padding of 20 and 40 puts the centre at -10,
    // so a width of 100 starts at -60. Controlled widths fill 400 - 10 - 30 = 360.
    const Case cases[] = {
        {"spacing, padding and pivots", {0.5f, 0.5f}, 10, {20, 0, 30, 0}, ChildAlignment::UpperLeft, false,
         {{{100, 50}}, {{200, 80}, {0, 0}}, {{50, 20}, {1, 1}, {0, 1}}},
         {{-180, 270}, {-180, 210}, {-180, 120}}, {100, 200, 50}},
        {"an inactive child takes no room", {0.5f, 0.5f}, 5, {}, ChildAlignment::UpperLeft, false,
         {{{100, 50}}, {{100, 500}, {0.5f, 0.5f}, {0.5f, 0.5f}, false}, {{100, 50}}},
         {{-200, 300}, {-200, 245}}, {100, 100}},
        {"centred between uneven padding", {0.5f, 0.5f}, 0, {20, 40, 0, 0}, ChildAlignment::UpperCenter, false,
         {{{100, 50}}, {{340, 10}, {0.2f, 0.9f}}}, {{-60, 300}, {-180, 250}}, {100, 340}},
        {"right aligned", {0.5f, 0.5f}, 0, {20, 40, 0, 0}, ChildAlignment::UpperRight, false,
         {{{100, 50}, {0, 0}, {1, 0}}}, {{60, 300}}, {100}},
        {"middle of the spare height", {0.5f, 0.5f}, 10, {}, ChildAlignment::MiddleCenter, false,
         {{{100, 50}}, {{200, 50}}}, {{-50, 55}, {-100, -5}}, {100, 200}},
        {"lower left keeps the bottom padding", {0.5f, 0.5f}, 0, {0, 0, 0, 20}, ChildAlignment::LowerLeft, false,
         {{{100, 50}}, {{100, 20}}}, {{-200, -210}, {-200, -260}}, {100, 100}},
        {"widths controlled, any anchors", {0.5f, 0.5f}, 0, {10, 30, 0, 0}, ChildAlignment::UpperRight, true,
         {{{100, 50}}, {{7, 40}, {0, 1}, {1, 1}}}, {{-190, 300}, {-190, 250}}, {360, 360}},
        {"group pivot at its top-left corner", {0, 1}, 4, {8, 0, 6, 0}, ChildAlignment::UpperLeft, false,
         {{{100, 50}}, {{60, 30}, {0.5f, 0}}}, {{8, -6}, {8, -60}}, {100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* g = Group({400, 600}, c.groupPivot);
        auto* group = g->GetComponent<VerticalLayoutGroup>();
        group->m_Spacing = c.spacing;
        group->m_Padding = c.padding;
        group->m_ChildAlignment = c.align;
        group->m_ChildControlWidth = c.controlWidth;
        std::vector<SceneObject*> placed;
        for (const Kid& k : c.kids) {
            SceneObject* o = Add(g, k.size);
            o->Layout().pivot = k.pivot;
            o->Layout().anchorMin = o->Layout().anchorMax = k.anchor;
            o->Layout().anchoredPosition = {999, 999};  // wherever it was, the group moves it
            o->SetActive(k.active);
            // Keeps the indices of placed in line with the expected corners and widths, which skip
            // inactive children.
            if (k.active) placed.push_back(o);
        }
        UpdateLayoutGroups(scene);
        ASSERT_EQ(placed.size(), c.topLeft.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectNear(TopLeft(*placed[i]), c.topLeft[i]);
            EXPECT_NEAR(placed[i]->Layout().Size().x, c.width[i], 1e-4f);
        }
        // Removes the group so that the next case starts on an empty canvas.
        scene.Destroy(g);
        scene.FlushDestroyed();
    }
}

TEST_F(VerticalFixture, FittedHeightFollowsTheActiveChildren) {
    SceneObject* g = Group({400, 10}, {0.5f, 1});
    auto* group = g->GetComponent<VerticalLayoutGroup>();
    group->m_FitContentHeight = true;
    group->m_Spacing = 10;
    group->m_Padding = {0, 0, 5, 15};
    SceneObject* a = Add(g, {50, 40});
    SceneObject* b = Add(g, {50, 40});
    SceneObject* c = Add(g, {50, 40});
    // Has to be read before the update, which changes the height from 10 to 160.
    Vec2 topBefore = g->Layout().WorldCorners()[1];
    UpdateLayoutGroups(scene);
    EXPECT_FLOAT_EQ(g->Layout().Size().y, 5 + 40 * 3 + 10 * 2 + 15);
    ExpectNear(g->Layout().WorldCorners()[1], topBefore);  // a top pivot grows downwards
    // The top padding of 5 comes first, then two children with their spacing: 2 * (40 + 10) = 100.
    ExpectNear(TopLeft(*c), {-200, -5 - 100});

    b->SetActive(false);
    // Hiding b takes away its height and one spacing, 160 - 50 = 110, and c moves up into its
    // place.
    UpdateLayoutGroups(scene);
    EXPECT_FLOAT_EQ(g->Layout().Size().y, 5 + 40 * 2 + 10 + 15);
    ExpectNear(TopLeft(*c), {-200, -55});
    (void)a;
}

TEST_F(VerticalFixture, NestedGroupsSettleInOneFrame) {
    // outer: widths down to inner, inner: widths down to its items; heights come back up.
    SceneObject* outerObj = Group({500, 0}, {0.5f, 1});
    auto* outer = outerObj->GetComponent<VerticalLayoutGroup>();
    outer->m_FitContentHeight = outer->m_ChildControlWidth = true;
    outer->m_Padding = {10, 10, 0, 0};
    SceneObject* innerObj = Group({0, 0}, {0.5f, 0.5f}, outerObj);
    auto* inner = innerObj->GetComponent<VerticalLayoutGroup>();
    inner->m_FitContentHeight = inner->m_ChildControlWidth = true;
    inner->m_Spacing = 2;
    SceneObject* item = Add(innerObj, {1, 30});
    Add(innerObj, {1, 30});
    SceneObject* below = Add(outerObj, {100, 20});

    // A single call has to carry widths down and heights back up. If the outer group used the
    // inner one's initial height of 0, it would end 20 high with below at the top.
    UpdateLayoutGroups(scene);
    EXPECT_FLOAT_EQ(innerObj->Layout().Size().y, 62);
    EXPECT_FLOAT_EQ(outerObj->Layout().Size().y, 82);
    // The outer padding leaves 500 - 10 - 10 = 480 for the inner group, which has no padding and
    // passes the whole width on.
    EXPECT_FLOAT_EQ(item->Layout().Size().x, 480);
    ExpectNear(TopLeft(*innerObj), {-240, 0});
    ExpectNear(TopLeft(*below), {-240, -62});
    // The inner pivot is centred, so its first item starts at half the fitted height, 62 / 2 = 31.
    ExpectNear(TopLeft(*item), {-240, 31});
}
