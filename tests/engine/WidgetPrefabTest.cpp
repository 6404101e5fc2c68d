// The widget classes as scene data writes them: every registered field reads, bad values are named.
#include <gtest/gtest.h>

#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/PrefabHarness.h"

using namespace tr;

namespace {

// Loads widget components from JSON through the prefab reader and compares what arrives with what
// the data says. The good path writes kWidgets to a prefab file, instantiates it under the scene
// root and looks up each object by its path. It relies on the pictures that SetUp puts in place
// first. The bad path hands small broken prefabs to Faults() and searches the returned messages
// for the field and the reason.
struct WidgetPrefabFixture : ::testing::Test, testing_support::PrefabHarness {
    void SetUp() override {
        // The pictures differ in size, so a width or height tells which one a field was given: 4
        // by 2 is dot, 8 by 8 is mask.
        files.Picture("Sprites/t/dot.png", 4, 2);
        files.Picture("Sprites/t/mask.png", 8, 8);
    }
};

// "@View/Content" names an object written further down than the reference, so it can be matched
// only once the children exist. Colours appear both as hex text and as four numbers. The fractions
// 0.5, 0.75 and 1.5 are exact in binary, which lets the test compare floats for equality.
const char* kWidgets = R"({
  "name": "Root",
  "children": [
    {"name": "View", "components": [
        {"type": "Mask"},
        {"type": "ScrollView", "m_Content": "@View/Content", "m_Horizontal": true, "m_Vertical": false}],
     "children": [{"name": "Content", "components": [
        {"type": "VerticalLayoutGroup", "m_Spacing": 6, "m_Padding": {"left": 1, "right": 2, "top": 3, "bottom": 4},
         "m_ChildAlignment": "UpperRight", "m_ChildControlWidth": true, "m_FitContentHeight": true}]}]},
    {"name": "Photo", "components": [
        {"type": "RawImage", "m_Texture": "Sprites/t/dot", "m_Color": "#00ff00",
         "m_Material": {"floats": {"_Edge": 0.5}, "textures": {"_MainTex": "Sprites/t/mask"}}},
        {"type": "AspectRatioFitter", "m_AspectMode": "EnvelopeParent", "m_AspectRatio": 1.5}]},
    {"name": "Sparks", "components": [{"type": "ParticleEmitter", "m_Sprite": "Sprites/t/dot", "m_PlayOnAwake": false,
        "m_EmissionRate": 12, "m_BurstCount": 3, "m_Lifetime": 0.75, "m_StartSpeedMin": 5, "m_StartSpeedMax": 9,
        "m_Direction": 45, "m_Spread": 10, "m_Gravity": -98, "m_StartSize": 2, "m_EndSize": 1,
        "m_StartColor": "#ff0000", "m_EndColor": [0, 0, 1, 0], "m_MaxParticles": 7, "m_RaycastTarget": true,
        "m_Material": {"floats": {"_MinX": -300, "_MinY": -200, "_MaxX": 300, "_MaxY": 200}}}]}
  ]
})";

}  // namespace

TEST_F(WidgetPrefabFixture, EveryWidgetFieldLoads) {
    files.Write("Prefabs/Widgets.json", kWidgets);
    // The capture has to exist before Instantiate, or errors logged while reading would go
    // uncounted.
    LogCapture log;
    SceneObject* root = reader.Instantiate("Prefabs/Widgets", scene.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);

    SceneObject* view = root->FindPath("View");
    EXPECT_NE(view->GetComponent<Mask>(), nullptr);
    auto* scroll = view->GetComponent<ScrollView>();
    EXPECT_EQ(scroll->m_Content.Get(), root->FindPath("View/Content"));
    EXPECT_TRUE(scroll->m_Horizontal);
    EXPECT_FALSE(scroll->m_Vertical);

    auto* group = root->FindPath("View/Content")->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(group->m_Spacing, 6);
    // Compared as one array, a failure prints all four sides, so swapped ones show at once.
    EXPECT_EQ((std::array<float, 4>{group->m_Padding.left, group->m_Padding.right, group->m_Padding.top,
                                    group->m_Padding.bottom}),
              (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(group->m_ChildAlignment, ChildAlignment::UpperRight);
    EXPECT_TRUE(group->m_ChildControlWidth);
    EXPECT_TRUE(group->m_FitContentHeight);

    SceneObject* photo = root->FindPath("Photo");
    auto* raw = photo->GetComponent<RawImage>();
    // ASSERT, because the next line goes through the pointer: an unset texture ends the test here
    // instead of crashing it.
    ASSERT_TRUE(raw->m_Texture);
    EXPECT_EQ(raw->m_Texture->Width(), 4);
    // The hex text in the data gives no alpha, which reads as 1.
    EXPECT_EQ(raw->m_Color, Color(0, 1, 0, 1));
    EXPECT_EQ(raw->m_Material.GetFloat("_Edge"), 0.5f);
    ASSERT_TRUE(raw->m_Material.GetTexture("_MainTex"));
    EXPECT_EQ(raw->m_Material.GetTexture("_MainTex")->Width(), 8);
    auto* fitter = photo->GetComponent<AspectRatioFitter>();
    EXPECT_EQ(fitter->m_AspectMode, AspectMode::EnvelopeParent);
    EXPECT_EQ(fitter->m_AspectRatio, 1.5f);

    auto* sparks = root->FindPath("Sparks")->GetComponent<ParticleEmitter>();
    EXPECT_FALSE(sparks->IsPlaying());  // read before it went live
    EXPECT_EQ(sparks->m_Sprite->Height(), 2);
    EXPECT_EQ(sparks->m_EmissionRate, 12);
    EXPECT_EQ(sparks->m_BurstCount, 3);
    EXPECT_EQ(sparks->m_Lifetime, 0.75f);
    EXPECT_EQ(sparks->m_StartSpeedMin, 5);
    EXPECT_EQ(sparks->m_StartSpeedMax, 9);
    EXPECT_EQ(sparks->m_Direction, 45);
    EXPECT_EQ(sparks->m_Spread, 10);
    EXPECT_EQ(sparks->m_Gravity, -98);
    EXPECT_EQ(sparks->m_StartSize, 2);
    EXPECT_EQ(sparks->m_EndSize, 1);
    EXPECT_EQ(sparks->m_StartColor, Color(1, 0, 0, 1));
    EXPECT_EQ(sparks->m_EndColor, Color(0, 0, 1, 0));
    EXPECT_EQ(sparks->m_MaxParticles, 7);
    EXPECT_TRUE(sparks->Clickable());
    EXPECT_EQ(sparks->m_Material.Floats().size(), 4u);
    EXPECT_EQ(sparks->m_Material.GetFloat("_MaxY"), 200);
}

TEST_F(WidgetPrefabFixture, BadWidgetValuesNameTheirField) {
    struct Case {
        const char* json;
        // Each piece must occur somewhere in the joined faults; their order, and which fault holds
        // them, is not checked.
        std::vector<const char*> expect;
    };
    // Nested values are reported with a dotted path down to the innermost key, such as
    // m_Material.floats._A, not just the component's field. "Upper" is the beginning of the real
    // value UpperRight, so that case also shows that enum names must match whole.
    const Case cases[] = {
        {R"({"name":"R","components":[{"type":"RawImage","m_Material":5}]})", {"field 'm_Material'", "expected a material"}},
        {R"({"name":"R","components":[{"type":"RawImage","m_Material":{"floats":{"_A":"x"}}}]})",
         {"field 'm_Material.floats._A'", "expected a number"}},
        {R"({"name":"R","components":[{"type":"RawImage","m_Material":{"textures":{"_T":"Sprites/t/none"}}}]})",
         {"field 'm_Material.textures._T'", "sprite not found"}},
        {R"({"name":"R","components":[{"type":"RawImage","m_Material":{"colours":{}}}]})", {"unknown key of a material"}},
        {R"({"name":"R","components":[{"type":"RawImage","m_Texture":7}]})", {"field 'm_Texture'", "expected a sprite path"}},
        {R"({"name":"R","components":[{"type":"VerticalLayoutGroup","m_Padding":{"middle":1}}]})",
         {"field 'm_Padding.middle'", "unknown field of LayoutPadding"}},
        {R"({"name":"R","components":[{"type":"VerticalLayoutGroup","m_ChildAlignment":"Upper"}]})",
         {"'Upper' is not a value of ChildAlignment"}},
        {R"({"name":"R","components":[{"type":"AspectRatioFitter","m_AspectMode":"Stretch"}]})",
         {"'Stretch' is not a value of AspectMode"}},
        {R"({"name":"R","components":[{"type":"ScrollView","m_Content":"@Nowhere"}]})", {"field 'm_Content'", "names no object"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto faults = Faults(c.json);
        // An empty list means the bad value was accepted. The test then prints that case's JSON
        // and stops, so later cases do not run.
        ASSERT_FALSE(faults.empty()) << c.json;
        std::string all;
        // The newline keeps two neighbouring faults from running together into a match that
        // neither contains, since no expected piece holds a newline.
        for (auto& f : faults) all += f + "\n";
        for (const char* e : c.expect) EXPECT_NE(all.find(e), std::string::npos) << "want '" << e << "' in:\n" << all;
    }
}
