#pragma once
// A node of the scene tree: a name, an active flag, a parent, ordered children, a layout rectangle
// and components. Tree changes made from callbacks are safe; destruction is deferred by the Scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace tr {

struct PrefabSource;

class SceneObject : public Object {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool ActiveSelf() const { return m_activeSelf; }
    /// Itself and every ancestor active, and attached to a scene's tree.
    bool ActiveInHierarchy() const { return m_activeInTree; }
    void SetActive(bool active);

    RectTransform& Layout() { return m_layout; }
    const RectTransform& Layout() const { return m_layout; }

    SceneObject* Parent() const { return m_parent; }
    std::size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(std::size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    /// The scene this object belongs to, or null while detached.
    Scene* GetScene() const;

    /// Adopts a detached object as the last child, keeping its local layout values.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    /// Creates an empty child at the end of the children.
    SceneObject* CreateChild(std::string name);
    /// Moves this object under another parent (last place), keeping its local layout values.
    void SetParent(SceneObject* parent);
    /// Detaches this object from its parent and hands over ownership.
    std::unique_ptr<SceneObject> Detach();

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    /// Descendant by a slash-separated path of names below this object ("Room/Door"), or null.
    SceneObject* FindPath(std::string_view path) const;
    /// First descendant, depth first in child order, with this name, or null.
    SceneObject* FindDeep(std::string_view name) const;
    /// True when this object is `other` or lies below it.
    bool IsInside(const SceneObject& other) const;
    /// Slash-separated path of names from the topmost ancestor below the scene root.
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : m_children)
            if (includeInactive || ch->ActiveSelf())
                if (T* t = ch->template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    /// The prefab data this object was built from, when it was built from one.
    std::shared_ptr<const PrefabSource> prefabSource;

    std::size_t ComponentCount() const { return m_components.size(); }
    Component* ComponentAt(std::size_t i) const { return i < m_components.size() ? m_components[i].get() : nullptr; }

private:
    friend class Scene;
    friend class Component;
    void RefreshActive();  // recompute m_activeInTree below here and deliver enable/disable
    void UpdateComponentsLive();
    void DestroyComponents();

    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInTree = false;
    SceneObject* m_parent = nullptr;
    Scene* m_sceneRootOf = nullptr;  // set only on a scene's root object
    RectTransform m_layout{*this};
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace tr
