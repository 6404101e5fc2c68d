#pragma once
// The layout rectangle every scene object carries: anchors, pivot, anchored position, size delta,
// rotation and scale, in the y-up space of the reference canvas.
#include <array>

#include "engine/core/Math.h"

namespace tr {

class SceneObject;

class RectTransform {
public:
    explicit RectTransform(SceneObject& owner) : m_owner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    /// Copies the layout values; the owner stays.
    RectTransform& operator=(const RectTransform& o) {
        anchorMin = o.anchorMin;
        anchorMax = o.anchorMax;
        pivot = o.pivot;
        anchoredPosition = o.anchoredPosition;
        sizeDelta = o.sizeDelta;
        rotation = o.rotation;
        scale = o.scale;
        return *this;
    }

    // Stored layout values (what a prefab writes).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};

    SceneObject& Owner() const { return *m_owner; }

    /// The rectangle in its own local space, relative to the pivot.
    Rect LocalRect() const;
    /// Width and height of LocalRect.
    Vec2 Size() const;
    /// Sets the size so that LocalRect has exactly this size, whatever the anchors.
    void SetSize(Vec2 size);

    /// Position of the pivot in the parent's local space (the parent's pivot is its origin).
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);

    /// Transform from this node's local space into canvas (world) space.
    Affine LocalToWorld() const;
    /// Transform from local space into the parent's local space.
    Affine LocalToParent() const;
    /// World position of the pivot.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    /// Corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> WorldCorners() const;
    /// World-space point to local point; false when the node's scale is zero.
    bool WorldToLocal(Vec2 world, Vec2& local) const;
    /// True when the world point lies inside the rectangle (rotation and scale honoured).
    bool ContainsWorldPoint(Vec2 world) const;

private:
    Rect ParentRect() const;
    SceneObject* m_owner;
};

}  // namespace tr
