/*
 * Keeps the tree links, the ownership of children and components, and the live state of each
 * component. Changes to activity or attachment go through RefreshActive, which recomputes
 * m_activeInTree from the parent down and lets UpdateComponentsLive deliver OnCreate, OnEnable and
 * OnDisable where the state differs. Start is only queued here, and OnDestroy comes from
 * DestroyComponents, which the Scene calls before it frees an object. Callbacks run in the middle
 * of these walks, so state is written before each call.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace tr {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go before this object's own components. No OnDisable or OnDestroy is delivered from
    // here.
    m_children.clear();
    m_components.clear();
}

Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->m_parent) o = o->m_parent;
    return o->m_sceneRootOf;
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // An object without a parent is active only as a scene's root, so nothing in a detached tree
    // is live.
    bool parentActive = m_parent ? m_parent->m_activeInTree : m_sceneRootOf != nullptr;
    m_activeInTree = m_activeSelf && parentActive && !m_destroying;
    // Own components come before the children, so a parent's OnEnable runs ahead of those below
    // it.
    UpdateComponentsLive();
    // Children are visited by index: a callback may add, move or remove children meanwhile.
    for (std::size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActive();
}

void SceneObject::UpdateComponentsLive() {
    Scene* scene = nullptr;
    // The size is read again each round because a callback may add components. The vector holds
    // pointers, so c stays valid when it grows.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        bool should = m_activeInTree && c->m_enabled && !c->m_destroying;
        if (should && !c->m_live) {
            // Set before the callbacks: if OnCreate adds another component, the nested pass sees
            // this one as live already and does not enter it twice.
            c->m_live = true;
            if (!c->m_created) {
                c->m_created = true;
                c->OnCreate();
            }
            if (!c->m_live) continue;  // OnCreate disabled it again
            // Queued before OnEnable so that starts run in the order components became live.
            if (!c->m_started && !c->m_startQueued) {
                if (!scene) scene = GetScene();
                if (scene) {
                    c->m_startQueued = true;
                    scene->QueueStart(c);
                }
            }
            c->OnEnable();
        } else if (!should && c->m_live) {
            c->m_live = false;
            c->OnDisable();
        }
    }
}

SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    if (!child) return nullptr;
    SceneObject* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    // Needs m_parent and the ownership in place, since callbacks run in here and may look at the
    // tree.
    raw->RefreshActive();
    return raw;
}

SceneObject* SceneObject::CreateChild(std::string name) { return AddChild(std::make_unique<SceneObject>(std::move(name))); }

std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (!m_parent) return nullptr;
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    // Taken out before the erase, which would otherwise delete this object while its method is
    // running.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    // Without a parent the object is now inactive, so OnDisable reaches its live components before
    // the caller receives it.
    RefreshActive();
    return self;
}

void SceneObject::SetParent(SceneObject* parent) {
    // IsInside also refuses the object itself and its descendants as the new parent, which would
    // form a cycle cut off from the tree. Naming the current parent just moves the object to last
    // place.
    if (!parent || parent == m_parent || parent->IsInside(*this)) {
        if (parent == m_parent) SetAsLastSibling();
        return;
    }
    if (!m_parent) {
        // Whoever holds a detached object (or the scene, for its root) owns it; AddChild hands it over.
        Log::Error("SetParent: '" + m_name + "' has no parent to leave; adopt a detached object with AddChild");
        return;
    }
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    // No refresh happens between the erase and this call, so a move between two active parents
    // fires no OnDisable and OnEnable pair.
    parent->AddChild(std::move(self));
}

int SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(s[from]);
    s.erase(s.begin() + from);
    // The index counts after the removal: moving A to 2 in A, B, C, D leaves B, C, D, and
    // inserting at 2 gives B, C, A, D.
    s.insert(s.begin() + to, std::move(self));
}

// The huge index is clamped to the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this object, and empty parts are skipped, so "/Room//Door" equals
// "Room/Door". The first child that matches a part is final: if its subtree lacks the rest, a
// later sibling of the same name is not tried.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (auto& c : at->m_children)
            if (c->m_name == part && !c->m_destroying) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

SceneObject* SceneObject::FindDeep(std::string_view name) const {
    for (auto& c : m_children) {
        // Skips the whole subtree, since everything below a destroyed object is marked as well.
        if (c->m_destroying) continue;
        if (c->m_name == name) return c.get();
        if (SceneObject* f = c->FindDeep(name)) return f;
    }
    return nullptr;
}

bool SceneObject::IsInside(const SceneObject& other) const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (o == &other) return true;
    return false;
}

std::string SceneObject::Path() const {
    std::string path = m_name;
    // Stops at the object that has no parent, so the scene root's name is left out.
    for (const SceneObject* o = m_parent; o && o->m_parent; o = o->m_parent) path = o->m_name + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before UpdateComponentsLive, which on an active object runs OnCreate and OnEnable before
    // AddComponent returns.
    raw->m_owner = this;
    m_components.push_back(std::move(component));
    UpdateComponentsLive();
    return raw;
}

void SceneObject::DestroyComponents() {
    // Children first, so a component's OnDestroy runs after those of all objects below it.
    // Components that never became live get the call too, without an earlier OnCreate.
    for (auto& c : m_children) c->DestroyComponents();
    for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->OnDestroy();
}

}  // namespace tr
