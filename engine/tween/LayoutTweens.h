#pragma once
// Tweens of a scene object's layout rectangle. The object is the tween's target: CompleteAll/KillAll
// on it find these tweens, and they die silently with it. End values are absolute unless the tween
// is made relative (SetRelative).
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace tr {
class SceneObject;
}

namespace tr::tween {

/// Moves the anchored position (both axes, or one).
Tween MoveAnchored(Target<SceneObject> object, Vec2 end, float duration);
Tween MoveAnchoredX(Target<SceneObject> object, float endX, float duration);
Tween MoveAnchoredY(Target<SceneObject> object, float endY, float duration);
/// Moves the pivot in the parent's local space (both axes, or one).
Tween MoveLocal(Target<SceneObject> object, Vec2 end, float duration);
Tween MoveLocalX(Target<SceneObject> object, float endX, float duration);
Tween MoveLocalY(Target<SceneObject> object, float endY, float duration);
/// Moves the pivot in world (canvas) space.
Tween MoveWorld(Target<SceneObject> object, Vec2 end, float duration);
/// Turns to `degrees` (counter-clockwise), taken literally: from 0, 360 is a whole turn one way and
/// -360 a whole turn the other, never the shortest path.
Tween RotateTo(Target<SceneObject> object, float degrees, float duration);
/// Scales to `end` (or uniformly to `uniform`).
Tween ScaleTo(Target<SceneObject> object, Vec2 end, float duration);
Tween ScaleTo(Target<SceneObject> object, float uniform, float duration);
/// Resizes the rectangle (through RectTransform::SetSize), both sides or one.
Tween SizeTo(Target<SceneObject> object, Vec2 end, float duration);
Tween WidthTo(Target<SceneObject> object, float width, float duration);
Tween HeightTo(Target<SceneObject> object, float height, float duration);
/// Swings the local position away by `punch` and back and forth around the start, ending exactly on it;
/// `vibrato` (1 or more) is the number of swings, `elasticity` (0..1) how far returns overshoot the start.
Tween PunchLocalPosition(Target<SceneObject> object, Vec2 punch, float duration, int vibrato = 10,
                         float elasticity = 1);
/// The same for the rotation, `punch` in degrees.
Tween PunchRotation(Target<SceneObject> object, float punch, float duration, int vibrato = 10, float elasticity = 1);
/// The same for the scale.
Tween PunchScale(Target<SceneObject> object, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace tr::tween
