/*
 * Drives the event system with made-up pointer frames and checks which objects receive which
 * events, and in what order. The fixture builds boxes on a canvas; a test attaches handlers that
 * record what reaches them, then feeds frames through Frame or Tap. Gestures come from the
 * sequence of those frames, because the EventSystem remembers the press between Process calls. Hit
 * tests through TopName and RaycastAll need no gesture and look at the scene as it stands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace tr;

namespace {

// Records the pointer events it receives.
struct Catcher : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
                 IDragHandler, IEndDragHandler {
    // Kept in arrival order, as the tests compare the sequence and not just the set of events.
    std::vector<std::string> events;
    // One entry for each OnDrag, so the deltas line up with the "drag" entries in events.
    std::vector<Vec2> deltas;
    // In screen coordinates, like the pointer positions given to Process; compare it with At(...),
    // not with a canvas point.
    Vec2 beginPress;
    void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEvent& e) override {
        events.push_back("begin");
        beginPress = e.pressPosition;
    }
    void OnDrag(const PointerEvent& e) override {
        events.push_back("drag");
        deltas.push_back(e.delta);
    }
    void OnEndDrag(const PointerEvent&) override { events.push_back("end"); }
};

// Every pointer event, written into a list that outlives the component.
struct Reporter : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IBeginDragHandler,
                  IDragHandler, IEndDragHandler {
    // Must be set before the first event arrives, since the handlers use it without a check.
    // Keeping the list outside lets a test read it after the component is gone.
    std::vector<std::string>* seen = nullptr;
    void OnPointerDown(const PointerEvent&) override { seen->push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { seen->push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { seen->push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { seen->push_back("begin"); }
    void OnDrag(const PointerEvent&) override { seen->push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { seen->push_back("end"); }
};

// Only clicks: drags do not exist for it.
struct ClickOnly : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

struct EventsFixture : ::testing::Test {
    // canvas below is created from scene in its initializer, so scene has to stay declared before
    // it. GoogleTest builds a new fixture for each test, so no press or object carries over.
    Scene scene;
    EventSystem events;
    // Screen and canvas have the same size, so one canvas unit is one pixel, and distances in the
    // tests can be read directly against the drag threshold.
    Camera camera{{1920, 1080}, {1920, 1080}};
    SceneObject* canvas = scene.CreateObject("canvas");

    void SetUp() override { canvas->Layout().sizeDelta = {1920, 1080}; }

    // Places a box by its centre, measured from the centre of its parent. A new box becomes the
    // last child and is therefore drawn, and hit, above its earlier siblings. The Image is what
    // makes it a target for raycasts; a bare object is not hit.
    SceneObject* Box(const char* name, Vec2 pos, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = (parent ? parent : canvas)->CreateChild(name);
        o->Layout().anchoredPosition = pos;
        o->Layout().sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }
    // Canvas point (origin at the centre) to screen point.
    Vec2 At(Vec2 canvasPoint) const { return camera.WorldToScreen(canvasPoint); }
    // One call is one frame with the pointer held or not. Press and release are the changes
    // between two calls, so a test must send a frame with down true before one with false.
    void Frame(bool down, Vec2 canvasPoint) { events.Process(scene, {down, At(canvasPoint)}, camera); }
    void Tap(Vec2 p) {
        Frame(true, p);
        Frame(false, p);
    }
    std::string TopName(Vec2 p) {
        // A miss gives a null graphic, which becomes the empty name.
        Graphic* g = events.RaycastTop(scene, At(p), camera);
        return g ? g->Owner().Name() : "";
    }
};

}  // namespace

TEST_F(EventsFixture, TopMostGraphicFollowsDrawOrder) {
    SceneObject* back = Box("back", {0, 0}, {400, 400});
    Box("front", {100, 0}, {200, 200});
    Box("child", {-150, 0}, {50, 50}, back);
    EXPECT_EQ(TopName({100, 0}), "front");   // later sibling on top
    EXPECT_EQ(TopName({-150, 0}), "child");  // child above its parent
    EXPECT_EQ(TopName({0, 150}), "back");
    EXPECT_EQ(TopName({500, 0}), "");
    // Hits come front to back. At (100, 0) both large boxes are found, while the child covers x
    // from -175 to -125 and is not.
    auto all = events.RaycastAll(scene, At({100, 0}), camera);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Owner().Name(), "back");
}

TEST_F(EventsFixture, UnclickableInactiveAndRotatedGraphics) {
    Box("below", {0, 0}, {400, 400});
    SceneObject* cover = Box("cover", {0, 0}, {400, 400});
    cover->GetComponent<Image>()->SetClickable(false);
    EXPECT_EQ(TopName({0, 0}), "below");  // an unclickable picture lets the touch through
    SceneObject* hidden = canvas->CreateChild("hidden");
    hidden->SetActive(false);
    // The box is active itself; its inactive parent takes it out of the hit test, although it
    // would be the topmost one here.
    Box("inside", {0, 0}, {100, 100}, hidden);
    EXPECT_EQ(TopName({0, 0}), "below");
    SceneObject* bar = Box("bar", {0, 0}, {600, 20});
    // Turned upright, the 600 by 20 bar covers x from -10 to 10 and y from -300 to 300. So (0,
    // 250) hits it outside the box below, and (150, 0), which the unrotated bar would cover, no
    // longer does.
    bar->Layout().rotation = 90;
    EXPECT_EQ(TopName({0, 250}), "bar");
    EXPECT_EQ(TopName({150, 0}), "below");
    // Disabling the Image alone is enough; the object itself stays active.
    bar->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(TopName({0, 250}), "");
}

TEST_F(EventsFixture, TapIsAClickAndTheHandlerBubblesUp) {
    SceneObject* panel = Box("panel", {0, 0}, {400, 400});
    auto* catcher = panel->AddComponent<Catcher>();
    Box("picture", {0, 0}, {100, 100}, panel);  // no handler of its own
    // The point lies on the picture, which covers 50 units either way from the centre, so the
    // search for a handler starts there and climbs to the panel.
    Tap({10, 10});
    EXPECT_EQ(catcher->events, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventsFixture, AClickReachesEveryComponentOfTheObjectThatTakesClicks) {
    SceneObject* button = Box("button", {0, 0}, {200, 200});
    auto* first = button->AddComponent<ClickOnly>();
    auto* second = button->AddComponent<Catcher>();
    auto* off = button->AddComponent<ClickOnly>();
    off->SetEnabled(false);
    // The canvas could take the click too, but the climb ends at the first object with a handler.
    auto* parent = canvas->AddComponent<ClickOnly>();
    Tap({0, 0});
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(second->events, (std::vector<std::string>{"down", "up", "click"}));  // the only one that takes presses
    EXPECT_EQ(off->clicks, 0);
    EXPECT_EQ(parent->clicks, 0);  // the object that took it, not its parents
}

TEST_F(EventsFixture, SmallWobbleStillClicksButADragDoesNot) {
    auto* c = Box("knob", {0, 0}, {400, 400})->AddComponent<Catcher>();
    Frame(true, {0, 0});
    Frame(true, {4, 3});  // 5 px: under the threshold
    Frame(false, {4, 3});
    EXPECT_EQ(c->events, (std::vector<std::string>{"down", "up", "click"}));
    // Cleared so that the second gesture is compared on its own.
    c->events.clear();
    Frame(true, {0, 0});
    // This frame passes the threshold and brings both "begin" and the first "drag".
    Frame(true, {30, 0});
    Frame(true, {30, 20});
    // The pointer moves and lets go in the same frame, so the last 20 units arrive as a third drag
    // before "up" and "end". No click follows a drag.
    Frame(false, {50, 20});
    EXPECT_EQ(c->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "up", "end"}));
    ASSERT_EQ(c->deltas.size(), 3u);
    // The first delta covers the whole way from the press, so the deltas add up to the full
    // movement of (50, 20).
    EXPECT_EQ(c->deltas[0], Vec2(30, 0));
    EXPECT_EQ(c->deltas[1], Vec2(0, 20));
    EXPECT_EQ(c->deltas[2], Vec2(20, 0));
    // The position of the press, not the point 30 px further on where the drag was recognised.
    EXPECT_EQ(c->beginPress, At({0, 0}));
}

TEST_F(EventsFixture, ReleaseElsewhereIsNoClick) {
    auto* a = Box("a", {-300, 0}, {200, 200})->AddComponent<ClickOnly>();
    auto* b = Box("b", {300, 0}, {200, 200})->AddComponent<ClickOnly>();
    Frame(true, {-300, 0});
    Frame(false, {300, 0});  // no drag handler, so no drag: still not a click on either
    EXPECT_EQ(a->clicks, 0);
    EXPECT_EQ(b->clicks, 0);
    // A normal tap on b afterwards counts, so the abandoned press left nothing behind.
    Tap({300, 0});
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(EventsFixture, PressedThisFrameOnlyOnTheFirstFrame) {
    Frame(true, {0, 0});
    EXPECT_TRUE(events.PressedThisFrame());
    Frame(true, {0, 0});
    EXPECT_FALSE(events.PressedThisFrame());
    Frame(false, {0, 0});
    EXPECT_TRUE(events.ReleasedThisFrame());
}

TEST_F(EventsFixture, AnObjectDestroyedMidGestureGetsNothingMoreAndTheNextTapWorks) {
    SceneObject* panel = Box("panel", {0, 0}, {400, 400});
    auto* below = panel->AddComponent<Catcher>();
    // Lies on top of the panel at the same centre, so a gesture handed on after the removal would
    // land in the panel's Catcher.
    SceneObject* o = Box("o", {0, 0}, {200, 200}, panel);
    std::vector<std::string> seen;  // outlives the destroyed handler
    auto* c = o->AddComponent<Reporter>();
    c->seen = &seen;
    Frame(true, {0, 0});
    scene.Destroy(o);
    // From here on o and c must not be used; the test goes on with seen alone.
    scene.FlushDestroyed();
    Frame(true, {40, 0});  // would start a drag
    Frame(false, {40, 0});
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    EXPECT_TRUE(below->events.empty());  // the gesture did not move to the object underneath
    EXPECT_FALSE(events.IsDragging());
    Tap({0, 0});
    EXPECT_EQ(below->events, (std::vector<std::string>{"down", "up", "click"}));
}
