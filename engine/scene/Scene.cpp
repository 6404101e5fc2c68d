/*
 * Owns the object tree and drives its callbacks. Objects and components refer to the scene through
 * the root, and the work they request collects in two queues of weak handles. RunStarts drains the
 * start queue and FlushDestroyed the destroy queue, while RunUpdates walks a fresh snapshot of the
 * tree. Handles are looked up again just before use, because a callback can change the tree in
 * between.
 */
#include "engine/scene/Scene.h"

namespace tr {

Scene::Scene() : m_root(std::make_unique<SceneObject>("<root>")) {
    // Must be set before RefreshActive, which counts a parentless object as active only when it is
    // a scene's root.
    m_root->m_sceneRootOf = this;
    // A zero size makes the root's rectangle empty at the origin, so anchors of top-level objects
    // add nothing and their local position equals anchoredPosition.
    m_root->Layout().sizeDelta = {0, 0};
    m_root->RefreshActive();
}

Scene::~Scene() {
    // Deliver OnDisable/OnDestroy to everything still alive, then free it.
    m_root->m_sceneRootOf = nullptr;
    // With the scene link cleared, this turns the whole tree inactive, so OnDisable comes before
    // OnDestroy and GetScene gives null in both.
    m_root->RefreshActive();
    m_root->DestroyComponents();
    m_root.reset();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    return (parent ? parent : m_root.get())->CreateChild(std::move(name));
}

SceneObject* Scene::Find(std::string_view name) const { return m_root->FindDeep(name); }
SceneObject* Scene::FindPath(std::string_view path) const { return m_root->FindPath(path); }

void Scene::MarkDestroying(SceneObject& o) {
    o.m_destroying = true;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) o.ComponentAt(i)->m_destroying = true;
    for (std::size_t i = 0; i < o.ChildCount(); ++i) MarkDestroying(*o.Child(i));
}

void Scene::Destroy(SceneObject* object) {
    if (!object || object == m_root.get() || object->m_destroying) return;
    // Only flags are set here; OnDisable and OnDestroy wait for FlushDestroyed.
    MarkDestroying(*object);
    m_pendingDestroy.emplace_back(object);
}

void Scene::RunStarts() {
    // Starts may make more components live; those wait for the next frame's pass.
    std::vector<Ref<Component>> batch;
    batch.swap(m_pendingStart);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks below, or a component skipped for not being live could never
        // be queued again.
        c->m_startQueued = false;
        if (c->m_started) continue;
        if (!c->m_live) continue;  // re-queued when it becomes live again
        // Set before the call, so a Start that turns its own component off and on does not queue a
        // second one.
        c->m_started = true;
        c->Start();
    }
}

namespace {
void CollectLive(SceneObject& o, std::vector<Ref<Component>>& out) {
    if (!o.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsActiveAndEnabled() && c->HasStarted()) out.emplace_back(c);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectLive(*o.Child(i), out);
}
}  // namespace

void Scene::RunUpdates(float dt) {
    m_scratch.clear();
    CollectLive(*m_root, m_scratch);
    for (auto& ref : m_scratch) {
        Component* c = ref.Get();
        // An earlier Update in this pass may have disabled or destroyed c. Destroy leaves m_live
        // set until the flush, hence the separate m_destroying test.
        if (c && c->m_live && !c->m_destroying) c->Update(dt);
    }
}

void Scene::FlushDestroyed() {
    // OnDisable and OnDestroy may request more destruction; the loop handles those requests in the
    // same flush.
    while (!m_pendingDestroy.empty()) {
        std::vector<Ref<SceneObject>> batch;
        batch.swap(m_pendingDestroy);
        for (auto& ref : batch) {
            SceneObject* o = ref.Get();
            if (!o) continue;  // already freed with an ancestor
            std::unique_ptr<SceneObject> owned = o->Detach();  // delivers OnDisable below it
            o->DestroyComponents();
            owned.reset();
        }
    }
}

}  // namespace tr
