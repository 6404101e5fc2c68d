// Masks cut their subtree in hit testing (exact rectangle) and in drawing (clip commands).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

using namespace tr;

namespace {

struct MaskFixture : ::testing::Test {
    Scene scene;
    EventSystem events;
    Camera camera{{1920, 1080}, {1920, 1080}};
    SceneObject* canvas = scene.CreateObject("canvas");
    std::vector<std::string> names;  // image colour red channel = index / 100 into names

    void SetUp() override {
        canvas->Layout().sizeDelta = {1920, 1080};
        Box("back", {0, 0}, {1920, 1080});  // catches whatever the masks let through
    }
    SceneObject* Box(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr, bool image = true) {
        SceneObject* o = (parent ? parent : canvas)->CreateChild(name);
        o->Layout().anchoredPosition = pos;
        o->Layout().sizeDelta = size;
        if (image) {
            o->AddComponent<Image>()->SetColor({float(names.size()) / 100.0f, 0, 0, 1});
            names.push_back(name);
        }
        return o;
    }
    SceneObject* MaskBox(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr, bool image = true) {
        SceneObject* o = Box(name, pos, size, parent, image);
        o->AddComponent<Mask>();
        return o;
    }
    std::string TopName(Vec2 p) {
        Graphic* g = events.RaycastTop(scene, camera.WorldToScreen(p), camera);
        return g ? g->Owner().Name() : "";
    }
    // The draw list as "name" for quads, "push" / "pop" for clips.
    std::vector<std::string> Drawn(DrawList& list) {
        BuildDrawList(scene, list);
        std::vector<std::string> out;
        for (const DrawCommand& c : list.Commands()) {
            if (c.kind == DrawCommand::Kind::PushClip) out.push_back("push");
            else if (c.kind == DrawCommand::Kind::PopClip) out.push_back("pop");
            else out.push_back(names[static_cast<std::size_t>(c.vertices[0].color.r * 100.0f + 0.5f)]);
        }
        return out;
    }
};

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.w, want.w, 1e-3f);
    EXPECT_NEAR(got.h, want.h, 1e-3f);
}

}  // namespace

TEST_F(MaskFixture, MaskedOutPartOfAChildCatchesNoTouch) {
    SceneObject* view = MaskBox("view", {0, 0}, {200, 200});
    Box("wide", {0, 0}, {600, 100}, view);
    Box("outside", {500, 300}, {100, 100});  // a sibling of the view: no mask above it
    EXPECT_EQ(TopName({0, 0}), "wide");
    EXPECT_EQ(TopName({250, 0}), "back");  // on the child, but outside the mask
    EXPECT_EQ(TopName({0, 80}), "view");   // the mask's own graphic still catches
    EXPECT_EQ(TopName({500, 300}), "outside");
    auto all = events.RaycastAll(scene, camera.WorldToScreen({250, 0}), camera);
    ASSERT_EQ(all.size(), 1u);

    view->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(TopName({250, 0}), "wide");
}

TEST_F(MaskFixture, NestedMasksIntersect) {
    SceneObject* outer = MaskBox("outer", {0, 0}, {400, 400}, nullptr, false);  // x, y in -200..200
    SceneObject* inner = MaskBox("inner", {150, 0}, {200, 200}, outer, false);  // x 50..250, y -100..100
    Box("big", {0, 0}, {2000, 2000}, inner);
    struct Case {
        Vec2 at;
        const char* top;
    };
    const Case cases[] = {
        {{100, 0}, "big"},     // inside both
        {{220, 0}, "back"},    // inside the inner mask only
        {{0, 0}, "back"},      // inside the outer mask only
        {{100, 150}, "back"},  // inside the outer mask only, above the inner one
        {{-300, 0}, "back"},   // outside both
    };
    for (const Case& c : cases) EXPECT_EQ(TopName(c.at), c.top) << c.at.x << ", " << c.at.y;

    DrawList list;
    EXPECT_EQ(Drawn(list), (std::vector<std::string>{"back", "push", "push", "big", "pop", "pop"}));
    ExpectRect(list.Commands()[2].clip, {50, -100, 150, 200});  // the overlap of both
}

TEST_F(MaskFixture, RotatedMaskHitsItsExactRectangleAndDrawsItsBounds) {
    SceneObject* bar = MaskBox("bar", {0, 0}, {400, 40}, nullptr, false);
    bar->Layout().rotation = 45;
    Box("big", {0, 0}, {2000, 2000}, bar);
    EXPECT_EQ(TopName({100, 100}), "big");    // on the bar's diagonal
    EXPECT_EQ(TopName({100, -100}), "back");  // inside its bounding box, off the bar
    EXPECT_EQ(TopName({150, 150}), "back");   // past its end

    DrawList list;
    Drawn(list);
    float reach = 220 * std::sqrt(0.5f);  // (half length + half width) along each axis
    ExpectRect(list.Commands()[1].clip, {-reach, -reach, 2 * reach, 2 * reach});
}

TEST_F(MaskFixture, ClipsWrapTheMaskedSubtreeInDrawingOrder) {
    SceneObject* view = MaskBox("view", {0, 0}, {400, 400});
    Box("a", {0, 100}, {50, 50}, view);
    SceneObject* b = MaskBox("b", {0, -100}, {100, 100}, view);
    Box("c", {0, 0}, {300, 20}, b);
    Box("after", {600, 0}, {50, 50});
    SceneObject* idle = MaskBox("idle", {-600, 0}, {50, 50});  // a mask with no children clips nothing
    (void)idle;
    SceneObject* hidden = MaskBox("hidden", {0, 0}, {50, 50});
    Box("h", {0, 0}, {10, 10}, hidden);
    hidden->SetActive(false);

    DrawList list;
    EXPECT_EQ(Drawn(list), (std::vector<std::string>{"back", "view", "push", "a", "b", "push", "c", "pop", "pop",
                                                     "after", "idle"}));
    const auto& cmds = list.Commands();
    ExpectRect(cmds[2].clip, {-200, -200, 400, 400});
    ExpectRect(cmds[5].clip, {-50, -150, 100, 100});
    EXPECT_TRUE(cmds[7].clipActive);  // back to the outer clip
    ExpectRect(cmds[7].clip, {-200, -200, 400, 400});
    EXPECT_FALSE(cmds[8].clipActive);
}
