// The prefab compaction: the short form it writes, that it builds to the same objects, and that it
// leaves a prefab alone when it cannot prove that.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/PrefabHarness.h"
#include "tools/prefabfmt/PrefabCompact.h"

namespace {

// Each test gets its own harness, so the pictures and the piece below are written afresh into a
// new asset root. The tests use the harness's long-lived reader for compacting and BuildText,
// which makes a new store per call, for building.
struct CompactFixture : ::testing::Test, testing_support::PrefabHarness {
    void SetUp() override {
        // The sizes matter: 200 x 320 is what the Door in kOldForm writes, so its size can go,
        // while Hit's 390 x 960 differs from the 16 x 16 of its picture and has to stay.
        files.Picture("Sprites/t/door.png", 200, 320);
        files.Picture("Sprites/t/white.png", 16, 16);
        files.Write("Prefabs/Piece.json", R"({"name": "Piece", "layout": {"size": [10, 10]}})");
    }
    // Compacts the text as the prefab "Prefabs/Room"; the formatted result, or "refused: <why>".
    std::string Compact(const std::string& text) {
        // A text that does not parse fails the test at once; a refusal comes back as ordinary
        // text, so a test can compare it. The document is built from memory, so no Prefabs/Room
        // file has to exist in the asset root.
        prefabfmt::Document doc;
        std::string error;
        EXPECT_TRUE(prefabfmt::ParseDocument(text, doc, error)) << error;
        if (!prefabfmt::CompactDocument(doc, "Prefabs/Room", reader, error)) return "refused: " + error;
        return prefabfmt::FormatDocument(doc);
    }
};

// Level 1's old form: every value written out.
const char* kOldForm = R"({
  "name": "Room", "active": true,
  "layout": {"anchor": [0, 0], "pivot": [0, 0], "position": [0, 0], "size": [1600, 1080], "rotation": 0, "scale": [1, 1]},
  "children": [
    {"name": "Door", "active": true, "layout": {"anchor": [0, 1], "pivot": [0, 1], "position": [90, -110], "size": [200, 320]},
     "components": [{"type": "Image", "m_Sprite": "Sprites/t/door"}]},
    {"name": "Hit", "layout": {"anchor": [0, 1], "pivot": [0.5, 0.5], "position": [10, -20], "size": [390, 960]},
     "components": [{"type": "Image", "m_Sprite": "Sprites/t/white"}], "children": []},
    {"name": "Odd", "active": false, "layout": {"anchor": [0.25, 0.75], "pivot": [0, 1], "size": [100, 100], "scale": [2, 2]}},
    {"name": "Fill", "layout": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0], "pivot": [0.5, 0.5]}},
    {"name": "Bar", "layout": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-40, 64],
                               "rotation": 12.5}},
    {"prefab": "Prefabs/Piece", "name": "Same", "layout": {"anchor": [1, 1], "pivot": [1, 1], "position": [0, 0]}},
    {"prefab": "Prefabs/Piece", "name": "Alone", "layout": {"anchor": [1, 1], "pivot": [0.5, 0]}},
    {"prefab": "Prefabs/Piece", "name": "Numeric", "layout": {"anchor": [1, 1]}}
  ]
})";

// Covers each way a layout gets shorter. Door loses its pivot because the named anchor implies it,
// and Odd turns scale [2, 2] into 2. Odd keeps its pivot, since an anchor written as numbers
// implies none. Bar spans only the width, so it keeps both anchors instead of "stretch".
TEST_F(CompactFixture, WritesTheShortFormOfTheSameObjects) {
    std::string compact = Compact(kOldForm);
    // The last three are instances, whose overrides lie over what the piece itself says, so
    // nothing is dropped for being a default: Same keeps position [0, 0]. Numeric keeps [1, 1]
    // because the name "top-right" would also set the pivot, which that text leaves to the piece.
    EXPECT_EQ(compact, R"({
  "name": "Room",
  "layout": {"anchor": "bottom-left", "size": [1600, 1080]},
  "children": [
    {
      "name": "Door",
      "layout": {"anchor": "top-left", "position": [90, -110]},
      "components": [
        {"type": "Image", "m_Sprite": "Sprites/t/door"}
      ]
    },
    {
      "name": "Hit",
      "layout": {"anchor": "top-left", "pivot": "center", "position": [10, -20], "size": [390, 960]},
      "components": [
        {"type": "Image", "m_Sprite": "Sprites/t/white"}
      ]
    },
    {"name": "Odd", "active": false, "layout": {"anchor": [0.25, 0.75], "pivot": "top-left", "scale": 2}},
    {"name": "Fill", "layout": {"stretch": true}},
    {
      "name": "Bar",
      "layout": {
        "anchorMin": "bottom-left",
        "anchorMax": "bottom-right",
        "pivot": "bottom",
        "size": [-40, 64],
        "rotation": 12.5
      }
    },
    {"name": "Same", "prefab": "Prefabs/Piece", "layout": {"anchor": "top-right", "position": [0, 0]}},
    {"name": "Alone", "prefab": "Prefabs/Piece", "layout": {"anchor": "top-right", "pivot": "bottom"}},
    {"name": "Numeric", "prefab": "Prefabs/Piece", "layout": {"anchor": [1, 1]}}
  ]
}
)");
    // Built again from both texts, every object stands where it stood.
    auto before = BuildText(kOldForm);
    // Both texts go to the same Prefabs/T.json; the store made for each call keeps this build from
    // getting anything loaded for the first one.
    auto after = BuildText(compact);
    ASSERT_TRUE(before && after);
    for (const char* path : {"Door", "Hit", "Odd", "Fill", "Bar", "Same", "Alone", "Numeric"}) {
        // FindPath is dereferenced unchecked, so a lost or renamed object would crash here rather
        // than fail an expectation.
        const tr::RectTransform& a = before->FindPath(path)->Layout();
        const tr::RectTransform& b = after->FindPath(path)->Layout();
        // Compared exactly, not nearly: numbers in the short form must read back as the same
        // floats.
        EXPECT_TRUE(a.anchorMin == b.anchorMin && a.anchorMax == b.anchorMax && a.pivot == b.pivot &&
                    a.anchoredPosition == b.anchoredPosition && a.sizeDelta == b.sizeDelta && a.rotation == b.rotation &&
                    a.scale == b.scale)
            << path;
    }
    // The second run meets names such as "top-left" and the single number 2 where the first met
    // pairs, and has to take them as they are.
    EXPECT_EQ(Compact(compact), compact) << "a second run changes nothing";
}

// Whether a field can go depends on the class: m_RaycastTarget false is dropped from Label's Text
// but kept on Off's Image, and true the other way round. Values count, not spelling, so
// "#ffffffff" and [1, 1, 1] both pass for the default white.
TEST_F(CompactFixture, DropsTheFieldsAFreshComponentOfItsClassHoldsAnyway) {
    // A text label is not clickable unless told, a picture is.
    std::string compact = Compact(R"({"name": "R", "children": [
        {"name": "Door", "components": [{"type": "Image", "enabled": true, "m_Sprite": "Sprites/t/door",
          "m_Color": "#ffffffff", "m_RaycastTarget": true, "m_PreserveAspect": false}]},
        {"name": "Label", "layout": {"size": [300, 60]}, "components": [{"type": "Text", "m_Text": "Hi",
          "m_RaycastTarget": false, "m_FontSize": 36, "m_Alignment": "UpperLeft", "m_Color": [1, 1, 1]}]},
        {"name": "Off", "components": [{"type": "Image", "enabled": false, "m_RaycastTarget": false,
          "m_Color": [1, 1, 1, 0.5]}, {"type": "Text", "m_RaycastTarget": true, "m_FontSize": 40}]}]})");
    // Door has no layout in either text: its built size comes from the 200 x 320 picture, which
    // needs no writing. Label has no picture to take a size from, so [300, 60] stays.
    EXPECT_EQ(compact, R"({
  "name": "R",
  "children": [
    {
      "name": "Door",
      "components": [
        {"type": "Image", "m_Sprite": "Sprites/t/door"}
      ]
    },
    {
      "name": "Label",
      "layout": {"size": [300, 60]},
      "components": [
        {"type": "Text", "m_Text": "Hi"}
      ]
    },
    {
      "name": "Off",
      "components": [
        {"type": "Image", "enabled": false, "m_RaycastTarget": false, "m_Color": [1, 1, 1, 0.5]},
        {"type": "Text", "m_RaycastTarget": true, "m_FontSize": 40}
      ]
    }
  ]
}
)");
}

// One fault in each of three places: a component's type, a layout value and an asset. A single
// fault is enough to refuse, even when the reader could still build an object around it.
TEST_F(CompactFixture, LeavesAPrefabThatDoesNotLoadCleanlyAlone) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {R"({"name": "R", "components": [{"type": "Nope"}]})", "unknown component type"},
        {R"({"name": "R", "layout": {"anchor": "middle"}})", "unknown preset 'middle'"},
        {R"({"name": "R", "components": [{"type": "Image", "m_Sprite": "Sprites/t/gone"}]})", "sprite not found"},
    };
    for (const Case& c : cases) {
        tr::LogCapture log;
        std::string result = Compact(c.text);
        // Finding the phrase at position 0 makes this a prefix check; the reader's own fault text
        // follows it and is looked for separately.
        EXPECT_EQ(result.rfind("refused: it does not load cleanly", 0), 0u) << result;
        EXPECT_NE(result.find(c.why), std::string::npos) << result;
    }
}

}  // namespace
