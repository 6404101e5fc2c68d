/*
 * Pins down how scene objects and components live: the order of their hooks, when destruction
 * takes effect, and how tree edits and lookups behave. Recorder appends its hook calls to a log
 * owned by the test, and Frame runs starts, updates and the flush of destroyed objects in that
 * order, so a test can compare the whole sequence. Recorder's optional callbacks let a test change
 * the scene from inside a hook, where the order is easiest to get wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/IfAlive.h"
#include "engine/scene/Scene.h"

using namespace tr;

namespace {

// Records every lifecycle call as "name:hook".
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name = "c") : m_log(log), m_name(std::move(name)) {}
    // Held by reference, so the log must outlive each hook that may still write to it.
    std::vector<std::string>& m_log;
    std::string m_name;
    // Each callback runs after its hook has been logged, so whatever it causes appears later in
    // the log. They may be left empty and are tested before the call.
    std::function<void()> onEnable, onUpdate, onDestroy;
    void OnCreate() override { m_log.push_back(m_name + ":create"); }
    void OnEnable() override {
        m_log.push_back(m_name + ":enable");
        if (onEnable) onEnable();
    }
    void Start() override { m_log.push_back(m_name + ":start"); }
    void Update(float) override {
        m_log.push_back(m_name + ":update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { m_log.push_back(m_name + ":disable"); }
    void OnDestroy() override {
        m_log.push_back(m_name + ":destroy");
        if (onDestroy) onDestroy();
    }
};

// Starts come before updates, so a new component gets both in its first frame. The flush comes
// last, so objects destroyed during an update still exist until the frame ends.
void Frame(Scene& s) {
    s.RunStarts();
    s.RunUpdates(1 / 60.0f);
    s.FlushDestroyed();
}

using Log = std::vector<std::string>;

}  // namespace

TEST(SceneLifecycle, HooksRunInOrderOverALife) {
    Log log;
    Scene scene;
    SceneObject* o = scene.CreateObject("a");
    o->AddComponent<Recorder>(log);
    // Create and enable run inside AddComponent on an active object; start waits for the first
    // frame.
    EXPECT_EQ(log, (Log{"c:create", "c:enable"}));
    Frame(scene);
    Frame(scene);
    // Switching off and on between frames gives one disable and one enable, but no second start.
    o->SetActive(false);
    o->SetActive(true);
    Frame(scene);
    scene.Destroy(o);
    Frame(scene);
    EXPECT_EQ(log, (Log{"c:create", "c:enable", "c:start", "c:update", "c:update", "c:disable", "c:enable",
                        "c:update", "c:disable", "c:destroy"}));
}

TEST(SceneLifecycle, InactiveObjectWaitsForItsFirstActivation) {
    Log log;
    Scene scene;
    SceneObject* parent = scene.CreateObject("p");
    // The parent is off before the component is added, so even its create hook is held back until
    // the activation below.
    parent->SetActive(false);
    SceneObject* child = parent->CreateChild("c");
    child->AddComponent<Recorder>(log);
    Frame(scene);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    Frame(scene);
    EXPECT_EQ(log, (Log{"c:create", "c:enable", "c:start", "c:update"}));
}

TEST(SceneLifecycle, DetachedTreeRunsNothingUntilAttached) {
    Log log;
    Scene scene;
    auto detached = std::make_unique<SceneObject>("d");
    detached->AddComponent<Recorder>(log);
    EXPECT_TRUE(log.empty());
    // AddChild takes ownership, and joining the scene is what triggers create and enable.
    scene.Root().AddChild(std::move(detached));
    EXPECT_EQ(log, (Log{"c:create", "c:enable"}));
}

TEST(SceneLifecycle, DisabledComponentGetsNoEnableOrUpdate) {
    Log log;
    Scene scene;
    SceneObject* o = scene.CreateObject("a");
    auto* r = o->AddComponent<Recorder>(log);
    Frame(scene);
    r->SetEnabled(false);
    // This frame leaves no trace in the log, because a disabled component gets no update.
    Frame(scene);
    r->SetEnabled(true);
    Frame(scene);
    EXPECT_EQ(log, (Log{"c:create", "c:enable", "c:start", "c:update", "c:disable", "c:enable", "c:update"}));
}

TEST(SceneLifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    Log log;
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    auto* ra = a->AddComponent<Recorder>(log, "a");
    b->AddComponent<Recorder>(log, "b");
    Ref<SceneObject> bRef = b;
    Frame(scene);
    log.clear();
    // a destroys b during its update: b gets no further step, and goes at the end of the frame.
    ra->onUpdate = [&] { scene.Destroy(bRef.Get()); };
    Frame(scene);
    EXPECT_EQ(log, (Log{"a:update", "b:disable", "b:destroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(scene.Find("b"), nullptr);
}

TEST(SceneLifecycle, DestroyingTwiceAndFromOnDestroyIsSafe) {
    Log log;
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    auto* ra = a->AddComponent<Recorder>(log, "a");
    b->AddComponent<Recorder>(log, "b");
    Ref<SceneObject> bRef = b;
    // `b` is destroyed while the destruction of `a` is under way, and a single Frame must still
    // remove both.
    ra->onDestroy = [&] { scene.Destroy(bRef.Get()); };
    scene.Destroy(a);
    scene.Destroy(a);
    Frame(scene);
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
    // Destroy was called twice on `a`, yet its hook may run only once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:destroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b:destroy"), 1);
}

TEST(SceneLifecycle, DestroyedSubtreeEmptiesEveryHandle) {
    Scene scene;
    SceneObject* root = scene.CreateObject("root");
    SceneObject* mid = root->CreateChild("mid");
    SceneObject* leaf = mid->CreateChild("leaf");
    Log log;
    auto* comp = leaf->AddComponent<Recorder>(log);
    Ref<SceneObject> midRef = mid, leafRef = leaf;
    Ref<Component> compRef = comp;
    // Destroying an object marks everything below it at once, which the leaf and its component
    // show. The memory is given back only by the flush.
    scene.Destroy(mid);
    EXPECT_TRUE(leaf->IsDestroying());
    EXPECT_TRUE(comp->IsDestroying());
    EXPECT_TRUE(leafRef);  // still there until the frame ends
    scene.FlushDestroyed();
    EXPECT_FALSE(midRef);
    EXPECT_FALSE(leafRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(root->ChildCount(), 0u);
}

TEST(SceneLifecycle, ChildAddedDuringEnableStartsAfterItsParent) {
    Log log;
    Scene scene;
    SceneObject* o = scene.CreateObject("a");
    // The object is switched off first so that onEnable can be set before the enable hook runs;
    // AddComponent on an active object would run it immediately.
    o->SetActive(false);
    auto* r = o->AddComponent<Recorder>(log, "a");
    r->onEnable = [&] { o->CreateChild("kid")->AddComponent<Recorder>(log, "kid"); };
    o->SetActive(true);
    // The kid came into being during its parent's enable, and still starts and updates in this
    // same frame, each time after the parent.
    Frame(scene);
    EXPECT_EQ(log, (Log{"a:create", "a:enable", "kid:create", "kid:enable", "a:start", "kid:start", "a:update",
                        "kid:update"}));
}

TEST(SceneLifecycle, DeactivatingSelfInsideEnableLeavesConsistentState) {
    Log log;
    Scene scene;
    SceneObject* o = scene.CreateObject("a");
    // The kid is there to show that an activation cut short by the parent's own hook does not
    // leave children active.
    SceneObject* kid = o->CreateChild("kid");
    kid->AddComponent<Recorder>(log, "kid");
    o->SetActive(false);
    log.clear();
    auto* r = o->AddComponent<Recorder>(log, "a");
    // This call runs inside the SetActive(true) below. The inner one must win, so the object ends
    // inactive and never starts.
    r->onEnable = [&] { o->SetActive(false); };
    o->SetActive(true);
    EXPECT_FALSE(o->ActiveInHierarchy());
    EXPECT_FALSE(kid->ActiveInHierarchy());
    EXPECT_FALSE(r->IsActiveAndEnabled());
    Frame(scene);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:start"), 0);
}

TEST(SceneTree, FindByNameAndPath) {
    Scene scene;
    SceneObject* ui = scene.CreateObject("UIRoot");
    SceneObject* top = ui->CreateChild("Top");
    SceneObject* ring = top->CreateChild("Ring");
    top->SetActive(false);
    EXPECT_EQ(scene.Find("Ring"), ring);  // inactive objects are found too
    EXPECT_EQ(scene.FindPath("UIRoot/Top/Ring"), ring);
    EXPECT_EQ(ui->FindPath("Top/Ring"), ring);
    EXPECT_EQ(ui->FindDeep("Ring"), ring);
    // A path must name each level, so leaving out "Top" finds nothing, while Find and FindDeep
    // search at any depth.
    EXPECT_EQ(scene.FindPath("UIRoot/Ring"), nullptr);
    EXPECT_EQ(scene.Find("Missing"), nullptr);
    // The scene's own root is not part of the path.
    EXPECT_EQ(ring->Path(), "UIRoot/Top/Ring");
}

TEST(SceneTree, SiblingOrderAndReparenting) {
    Scene scene;
    SceneObject* p = scene.CreateObject("p");
    SceneObject* a = p->CreateChild("a");
    SceneObject* b = p->CreateChild("b");
    SceneObject* c = p->CreateChild("c");
    // The order is now b, c, a. Moving c to index 0 below makes it c, b, a.
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(p->Child(2), a);
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0);
    SceneObject* q = scene.CreateObject("q");
    q->SetActive(false);
    // `b` was active, but takes on the inactive state of its new parent.
    b->SetParent(q);
    EXPECT_EQ(b->Parent(), q);
    EXPECT_FALSE(b->ActiveInHierarchy());
    // `a` is a child of `p`, so this would put `p` below itself. The call changes nothing, and
    // both keep their parents.
    p->SetParent(a);  // a cycle is refused
    EXPECT_EQ(p->Parent(), &scene.Root());
    EXPECT_EQ(a->Parent(), p);
}

TEST(SceneTree, AnIfAliveCallbackRunsOnlyWhileItsObjectExists) {
    Scene scene;
    SceneObject* o = scene.CreateObject("o");
    std::vector<std::string> log;
    auto* c = o->AddComponent<Recorder>(log, "late");
    int calls = 0;
    // The wrapped callback receives the component itself as a reference, so it needs no check of
    // its own.
    auto later = IfAlive(c, [&](Recorder& r) {
        ++calls;
        r.m_log.push_back("called");
    });
    later();
    EXPECT_EQ(calls, 1);
    scene.Destroy(o);
    scene.FlushDestroyed();
    later();  // the component is gone: nothing runs, nothing dangles
    EXPECT_EQ(calls, 1);
    // "called" would be the last line if the second call had run.
    EXPECT_EQ(log.back(), "late:destroy");
}

TEST(SceneTree, LookupOfDestroyingObjectsFails) {
    Scene scene;
    SceneObject* a = scene.CreateObject("a");
    a->CreateChild("kid");
    // There is no flush here: lookups stop finding the object as soon as it is marked, and its
    // child can no longer be reached by path either.
    scene.Destroy(a);
    EXPECT_EQ(scene.Find("a"), nullptr);
    EXPECT_EQ(scene.FindPath("a/kid"), nullptr);
}
