#pragma once
// A behaviour attached to a scene object. The scene calls its lifecycle hooks in this order:
// OnCreate (once) -> OnEnable (each time it becomes active and enabled) -> Start (once, before its
// first Update) -> Update (every frame) -> OnDisable -> OnDestroy.
#include <string>

#include "engine/scene/Object.h"

namespace tr {

class SceneObject;
class RectTransform;
class Scene;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Owner() const { return *m_owner; }
    RectTransform& Layout() const;
    Scene* GetScene() const;

    bool Enabled() const { return m_enabled; }
    /// Enables or disables the component; OnEnable/OnDisable follow when its object is active.
    void SetEnabled(bool enabled);
    /// True when enabled and its object is active in the tree of a scene.
    bool IsActiveAndEnabled() const { return m_live; }
    bool HasStarted() const { return m_started; }
    /// What is wrong with this component's loaded data, in a few words, for the asset check;
    /// empty when the data is sound.
    virtual std::string DataFault() const { return {}; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* m_owner = nullptr;
    bool m_enabled = true;
    bool m_live = false;       // OnEnable delivered and not yet OnDisable
    bool m_created = false;    // OnCreate delivered
    bool m_started = false;    // Start delivered
    bool m_startQueued = false;
};

}  // namespace tr
