// The short forms of a prefab's layout: named anchor and pivot points, sizes taken from the
// picture, and what an omitted value means.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/PrefabHarness.h"

using namespace tr;

namespace {

// Writes two pictures before each test. Their four side lengths all differ, so a resulting size
// tells which picture it came from and whether width and height were swapped.
struct LayoutFormsFixture : ::testing::Test, testing_support::PrefabHarness {
    void SetUp() override {
        files.Picture("Sprites/t/wide.png", 40, 20);
        files.Picture("Sprites/t/tall.png", 8, 30);
    }
    // Builds {"name": "R", "children": [child]} and returns the child's layout values.
    const RectTransform* Child(const std::string& child, std::vector<std::string>* faults = nullptr) {
        // The returned pointer leads into the tree held by the member, so it is valid only until
        // the next build replaces that tree. It is null when the build fails or the root does not
        // have exactly one child, which is why callers assert on it first.
        m_root = BuildText(R"({"name": "R", "children": [)" + child + "]}", faults);
        return m_root && m_root->ChildCount() == 1 ? &m_root->Child(0)->Layout() : nullptr;
    }
    std::unique_ptr<SceneObject> m_root;
};

TEST_F(LayoutFormsFixture, NamedPointsSetAnchorsAndPivot) {
    // Points are fractions of a rectangle with y going up: left and bottom are 0, right and top
    // are 1, and the centre is 0.5.
    struct Case {
        const char* layout;
        Vec2 anchorMin, anchorMax, pivot;
    };
    // The general anchor key applies first and the specific keys override it, whatever their order
    // in the text. In the last case "bottom-left" sets both anchors and the pivot to (0, 0), then
    // the written anchorMax replaces just the maximum with (1, 1). Names given to anchorMin or
    // anchorMax alone leave the pivot centred.
    const Case cases[] = {
        // A named anchor carries the pivot with it; the number form leaves the pivot centred.
        {R"({"anchor": "top-left"})", {0, 1}, {0, 1}, {0, 1}},
        {R"({"anchor": "bottom-right"})", {1, 0}, {1, 0}, {1, 0}},
        {R"({"anchor": "top"})", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
        {R"({"anchor": [0, 1]})", {0, 1}, {0, 1}, {0.5f, 0.5f}},
        // A written pivot wins, wherever it stands in the file.
        {R"({"pivot": [0.2, 0.3], "anchor": "right"})", {1, 0.5f}, {1, 0.5f}, {0.2f, 0.3f}},
        {R"({"anchor": "left", "pivot": "center"})", {0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}},
        {R"({"pivot": "bottom"})", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}},
        {R"({"anchorMin": "bottom-left", "anchorMax": "top"})", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}},
        {R"({"anchorMax": [1, 1], "anchor": "bottom-left"})", {0, 0}, {1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const RectTransform* r = Child(std::string(R"({"name": "K", "layout": )") + c.layout + "}");
        ASSERT_NE(r, nullptr) << c.layout;
        EXPECT_EQ(r->anchorMin, c.anchorMin) << c.layout;
        EXPECT_EQ(r->anchorMax, c.anchorMax) << c.layout;
        EXPECT_EQ(r->pivot, c.pivot) << c.layout;
        EXPECT_EQ(log.Count(LogKind::Error), 0) << c.layout;
    }
}

TEST_F(LayoutFormsFixture, AnUnknownNameIsLoggedWithFileObjectAndFieldAndChangesNothing) {
    // The same bad name is tried in three fields, and each must be reported under its own key. For
    // "anchor" this also shows that a failed name moves neither the anchors nor the pivot that it
    // would otherwise carry along.
    for (const char* key : {"anchor", "anchorMin", "pivot"}) {
        LogCapture log;
        std::vector<std::string> faults;
        const RectTransform* r =
            Child(std::string(R"({"name": "K", "layout": {")") + key + R"(": "middle", "position": [3, 4]}})", &faults);
        ASSERT_NE(r, nullptr);
        // One mistake gives one entry in the fault list and one error in the log.
        ASSERT_EQ(faults.size(), 1u) << key;
        EXPECT_NE(faults[0].find("Prefabs/T.json: object 'K', field 'layout." + std::string(key) + "'"), std::string::npos)
            << faults[0];
        EXPECT_NE(faults[0].find("unknown preset 'middle' (one of top-left, "), std::string::npos) << faults[0];
        EXPECT_EQ(log.Count(LogKind::Error), 1);
        EXPECT_EQ(r->anchorMin, Vec2(0.5f, 0.5f));
        EXPECT_EQ(r->pivot, Vec2(0.5f, 0.5f));
        EXPECT_EQ(r->anchoredPosition, Vec2(3, 4)) << "the rest of the layout still loads";
    }
}

TEST_F(LayoutFormsFixture, APictureWithoutAWrittenSizeTakesItsPixelSize) {
    struct Case {
        const char* child;
        Vec2 size;
    };
    // The picture size is used only when both anchors coincide. The stretch key gives (0, 0),
    // whereas anchors written apart, even on the x axis alone, leave the default (100, 100) on
    // both axes. An Image without a sprite is passed over in the search, so in the third case the
    // tall picture, 8 by 30, gives the size.
    const Case cases[] = {
        {R"({"name": "K", "components": [{"type": "Image", "m_Sprite": "Sprites/t/wide"}]})", {40, 20}},
        {R"({"name": "K", "layout": {"anchor": "top-left", "position": [5, -5]},
             "components": [{"type": "RawImage", "m_Texture": "Sprites/t/tall"}]})", {8, 30}},
        // The first component that draws a picture gives the size.
        {R"({"name": "K", "components": [{"type": "Image"}, {"type": "Image", "m_Sprite": "Sprites/t/tall"},
             {"type": "Image", "m_Sprite": "Sprites/t/wide"}]})", {8, 30}},
        // A written size wins, in either order of keys.
        {R"({"name": "K", "components": [{"type": "Image", "m_Sprite": "Sprites/t/wide"}], "layout": {"size": [7, 9]}})",
         {7, 9}},
        // Stretched: the size adds to the parent's, so none is added.
        {R"({"name": "K", "layout": {"stretch": true}, "components": [{"type": "Image", "m_Sprite": "Sprites/t/wide"}]})",
         {0, 0}},
        {R"({"name": "K", "layout": {"anchorMin": [0, 0], "anchorMax": [1, 0]},
             "components": [{"type": "Image", "m_Sprite": "Sprites/t/wide"}]})", {100, 100}},
        // Nothing to draw: the layout's default size.
        {R"({"name": "K", "components": [{"type": "Image"}]})", {100, 100}},
        {R"({"name": "K"})", {100, 100}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        const RectTransform* r = Child(c.child);
        ASSERT_NE(r, nullptr) << c.child;
        EXPECT_EQ(r->sizeDelta, c.size) << c.child;
        // An Image without a sprite is a valid form, so it must not log an error either.
        EXPECT_EQ(log.Count(LogKind::Error), 0) << c.child;
    }
}

TEST_F(LayoutFormsFixture, AMissingPictureIsLoggedOnceAndLeavesTheDefaultSize) {
    LogCapture log;
    std::vector<std::string> faults;
    const RectTransform* r =
        Child(R"({"name": "K", "components": [{"type": "Image", "m_Sprite": "Sprites/t/gone"}]})", &faults);
    ASSERT_NE(r, nullptr);
    // The missing sprite matters both to the component and to the size of the object, yet it must
    // be reported a single time.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("sprite not found: 'Sprites/t/gone'"), std::string::npos) << faults[0];
    EXPECT_EQ(r->sizeDelta, Vec2(100, 100));
}

TEST_F(LayoutFormsFixture, AnInstanceKeepsItsInnerPictureSizeUnlessItWritesOne) {
    // The piece writes no size of its own, so its size of 40 by 20 comes from the picture.
    files.Write("Prefabs/Piece.json", R"({"name": "Piece", "components": [{"type": "Image", "m_Sprite": "Sprites/t/wide"}]})");
    // Both instances carry a layout block. The first sets only an anchor, which must not reset the
    // size to the default 100 by 100; the second writes a size, which replaces the one from the
    // picture.
    m_root = BuildText(R"({"name": "R", "children": [
        {"prefab": "Prefabs/Piece", "name": "Plain", "layout": {"anchor": "top-left"}},
        {"prefab": "Prefabs/Piece", "name": "Sized", "layout": {"size": [12, 14]}}]})");
    ASSERT_NE(m_root, nullptr);
    EXPECT_EQ(m_root->FindPath("Plain")->Layout().sizeDelta, Vec2(40, 20));
    // The named anchor carries the pivot along on an instance just as it does on a plain object.
    EXPECT_EQ(m_root->FindPath("Plain")->Layout().pivot, Vec2(0, 1));
    EXPECT_EQ(m_root->FindPath("Sized")->Layout().sizeDelta, Vec2(12, 14));
}

TEST_F(LayoutFormsFixture, OmittedValuesAreTheReadersDefaults) {
    // A layout with a single harmless key makes sure that the block is read while everything else
    // is left out. The single number applies to both axes, giving a scale of (2, 2).
    const RectTransform* r = Child(R"({"name": "K", "layout": {"scale": 2}})");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(m_root->Child(0)->ActiveSelf());
    EXPECT_EQ(r->anchorMin, Vec2(0.5f, 0.5f));
    EXPECT_EQ(r->anchorMax, Vec2(0.5f, 0.5f));
    EXPECT_EQ(r->pivot, Vec2(0.5f, 0.5f));
    EXPECT_EQ(r->anchoredPosition, Vec2(0, 0));
    EXPECT_EQ(r->rotation, 0);
    EXPECT_EQ(r->scale, Vec2(2, 2));
    // There is no picture here, so the size falls back to the layout's default.
    EXPECT_EQ(r->sizeDelta, Vec2(100, 100));
    // "stretch" resets the size before a written one applies, whatever their order in the file.
    r = Child(R"({"name": "K", "layout": {"size": [-20, -10], "stretch": true}})");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->anchorMin, Vec2(0, 0));
    EXPECT_EQ(r->anchorMax, Vec2(1, 1));
    // Stretch alone would leave (0, 0). Since the size adds to the parent's when stretched, these
    // negative values make the child 20 narrower and 10 lower than its parent.
    EXPECT_EQ(r->sizeDelta, Vec2(-20, -10));
}

}  // namespace
