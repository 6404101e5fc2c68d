#pragma once
// The scene: one tree of objects under an invisible root, with deferred destruction and the
// lifecycle phases of a frame (first runs, per-frame steps, end-of-frame destruction).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace tr {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The invisible root; its children are the scene's top-level objects. It sits at the world origin.
    SceneObject& Root() { return *m_root; }
    const SceneObject& Root() const { return *m_root; }

    /// Creates an object under the parent (the root when null).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    /// First object in the whole scene with this name, depth first, active or not.
    SceneObject* Find(std::string_view name) const;
    /// Object by slash-separated path from the root ("UIRoot/Top/Ring"), or null.
    SceneObject* FindPath(std::string_view path) const;

    /// Requests destruction of the object and everything below it at the end of the frame.
    /// Safe to call from any callback, more than once.
    void Destroy(SceneObject* object);

    /// Runs Start on every component that became live since the last call.
    void RunStarts();
    /// Runs Update on every live, started component, in tree order.
    void RunUpdates(float dt);
    /// Destroys what was requested during the frame.
    void FlushDestroyed();

    /// Seconds of game time advanced so far and frames stepped (kept by the frame loop).
    double Time() const { return m_time; }
    long Frame() const { return m_frame; }
    void AdvanceClock(float dt) { m_time += dt; ++m_frame; }

private:
    friend class SceneObject;
    friend class Component;
    void QueueStart(Component* c) { m_pendingStart.emplace_back(c); }
    // Marks the subtree so that tweens, routines and look-ups treat it as gone from now on.
    static void MarkDestroying(SceneObject& o);

    std::unique_ptr<SceneObject> m_root;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<SceneObject>> m_pendingDestroy;
    std::vector<Ref<Component>> m_scratch;
    double m_time = 0;
    long m_frame = 0;
};

}  // namespace tr
