// The scroll view: content kept inside the viewport, moved by real drags, buttons inside still tap.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace tr;

namespace {

struct Tapped : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

// A 400 x 300 viewport at the canvas centre; the content hangs from its top-left corner.
struct ScrollFixture : ::testing::Test {
    Scene scene;
    SceneObject* canvas = scene.CreateObject("canvas");
    SceneObject* view = canvas->CreateChild("view");
    SceneObject* content = view->CreateChild("content");
    ScrollView* scroll = nullptr;

    void SetUp() override {
        canvas->AddComponent<Canvas>();
        view->Layout().sizeDelta = {400, 300};
        view->AddComponent<Image>();
        view->AddComponent<Mask>();
        scroll = view->AddComponent<ScrollView>();
        scroll->m_Content = content;
        RectTransform& c = content->Layout();
        c.anchorMin = c.anchorMax = c.pivot = {0, 1};
        c.anchoredPosition = {0, 0};
    }
    Vec2 Pos() const { return content->Layout().anchoredPosition; }
};

void ExpectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

}  // namespace

TEST_F(ScrollFixture, ContentStaysInsideTheViewport) {
    struct Case {
        const char* what;
        Vec2 size;
        bool horizontal, vertical;
        Vec2 start, delta, end;
    };
    const Case cases[] = {
        {"tall, down the list", {400, 1000}, false, true, {0, 0}, {0, 200}, {0, 200}},
        {"tall, past the end", {400, 1000}, false, true, {0, 0}, {0, 5000}, {0, 700}},
        {"tall, above the start", {400, 1000}, false, true, {0, 100}, {0, -500}, {0, 0}},
        {"tall, sideways is no axis", {400, 1000}, false, true, {0, 0}, {-90, 50}, {0, 50}},
        {"short stays at its start", {400, 100}, false, true, {0, 0}, {0, 100}, {0, 0}},
        {"short snaps back to its start", {400, 100}, false, true, {0, -80}, {0, 0}, {0, 0}},
        {"wide, to the right", {1200, 300}, true, false, {0, 0}, {-300, 50}, {-300, 0}},
        {"wide, past the end", {1200, 300}, true, false, {0, 0}, {-5000, 0}, {-800, 0}},
        {"wide, before the start", {1200, 300}, true, false, {-100, 0}, {400, 0}, {0, 0}},
        {"narrow stays at its start", {200, 300}, true, false, {0, 0}, {-100, 0}, {0, 0}},
        {"both axes", {1000, 1000}, true, true, {0, 0}, {-100, 100}, {-100, 100}},
        {"both axes, clamped each", {1000, 1000}, true, true, {0, 0}, {-900, 900}, {-600, 700}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->Layout().sizeDelta = c.size;
        content->Layout().anchoredPosition = c.start;
        scroll->m_Horizontal = c.horizontal;
        scroll->m_Vertical = c.vertical;
        scroll->ScrollBy(c.delta);
        ExpectNear(Pos(), c.end);
    }
}

TEST_F(ScrollFixture, NormalizedPositionAndScrollTo) {
    auto* group = content->AddComponent<VerticalLayoutGroup>();
    group->m_FitContentHeight = true;
    content->Layout().sizeDelta = {400, 0};
    std::vector<SceneObject*> items;
    for (int i = 0; i < 10; ++i) {
        items.push_back(content->CreateChild("item" + std::to_string(i)));
        items.back()->Layout().sizeDelta = {400, 100};
    }
    UpdateLayoutGroups(scene);  // content is 1000 high: 700 to scroll

    EXPECT_EQ(scroll->Normalized(), Vec2(0, 0));
    scroll->SetNormalizedPosition({0, 1});
    ExpectNear(Pos(), {0, 700});
    EXPECT_FLOAT_EQ(scroll->Normalized().y, 1);
    scroll->SetNormalizedPosition({0, 0.5f});
    ExpectNear(Pos(), {0, 350});
    scroll->SetNormalizedPosition({0, 7});  // clamped
    ExpectNear(Pos(), {0, 700});

    scroll->SetNormalizedPosition({0, 0});
    scroll->ScrollTo(*items[5]);  // below the view: it comes up to the bottom edge
    ExpectNear(Pos(), {0, 300});
    scroll->ScrollTo(*items[4]);  // already in view: nothing moves
    ExpectNear(Pos(), {0, 300});
    scroll->ScrollTo(*items[1]);  // above the view: it comes down to the top edge
    ExpectNear(Pos(), {0, 100});

    LogCapture log;
    scroll->ScrollTo(*canvas);
    EXPECT_TRUE(log.Contains("is not in its content", LogKind::Error));
    ExpectNear(Pos(), {0, 100});
}

TEST_F(ScrollFixture, BadContentIsLoggedOnceAndIgnored) {
    LogCapture log;
    scroll->m_Content = canvas;  // the viewport's own parent
    scroll->ScrollBy({0, 100});
    UpdateLayoutGroups(scene);
    scroll->m_Content = nullptr;
    EXPECT_EQ(scroll->Normalized(), Vec2(0, 0));
    EXPECT_EQ(log.Count(LogKind::Error), 2);  // one per fault, not one per call
    EXPECT_EQ(canvas->Layout().anchoredPosition, Vec2(0, 0));
}

// Real gestures through the event system, on a screen at half the reference size.
struct ScrollDragFixture : ScrollFixture {
    EventSystem events;
    Camera camera{{960, 540}, {1920, 1080}};
    std::vector<Tapped*> buttons;

    void SetUp() override {
        ScrollFixture::SetUp();
        Canvas::SetScreenSize(camera.screenSize);
        auto* group = content->AddComponent<VerticalLayoutGroup>();
        group->m_FitContentHeight = true;
        content->Layout().sizeDelta = {400, 0};
        for (int i = 0; i < 10; ++i) {
            SceneObject* item = content->CreateChild("item" + std::to_string(i));
            item->Layout().sizeDelta = {300, 100};  // a gap on the right shows the viewport's own graphic
            item->AddComponent<Image>();
            buttons.push_back(item->AddComponent<Tapped>());
        }
        UpdateLayoutGroups(scene);
    }
    void TearDown() override { Canvas::SetScreenSize({1920, 1080}); }
    void Frame(bool down, Vec2 canvasPoint) {
        events.Process(scene, {down, camera.WorldToScreen(canvasPoint)}, camera);
        UpdateLayoutGroups(scene);
    }
    void Drag(std::initializer_list<Vec2> path) {
        auto it = path.begin();
        Frame(true, *it);
        for (++it; it != path.end(); ++it) Frame(true, *it);
        Frame(false, *(path.end() - 1));
    }
    int Clicks() const {
        int n = 0;
        for (auto* b : buttons) n += b->clicks;
        return n;
    }
};

TEST_F(ScrollDragFixture, DragMovesTheContentByTheFingersCanvasDistance) {
    Drag({{-50, 100}, {-50, 120}, {-50, 180}, {-50, 250}});  // 20 canvas units = 10 px: the threshold
    ExpectNear(Pos(), {0, 150});
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(scroll->IsDragging());

    Drag({{170, 0}, {170, 40}, {170, 5000}});  // on the viewport's own graphic, far past the end
    ExpectNear(Pos(), {0, 700});
    Drag({{-50, 0}, {-50, -100}});
    ExpectNear(Pos(), {0, 600});
}

TEST_F(ScrollDragFixture, TapsAndWobblesStillClickTheButtonUnderTheFinger) {
    // Item 1 spans canvas y 50..-50 before scrolling.
    Drag({{-50, 0}, {-50, 6}});  // 3 px: under the threshold
    EXPECT_EQ(buttons[1]->clicks, 1);
    ExpectNear(Pos(), {0, 0});

    scroll->SetNormalizedPosition({0, 1});  // items 7..9 in view, item 0 above the viewport
    Drag({{-50, 0}, {-50, 0}});
    EXPECT_EQ(buttons[8]->clicks, 1);
    Drag({{-50, 200}, {-50, 200}});  // where item 6 lies, outside the viewport's mask
    EXPECT_EQ(Clicks(), 2);
}
