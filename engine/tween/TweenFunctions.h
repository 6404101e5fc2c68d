#pragma once
// Creating tweens on the current manager (TweenManager::Current()) and controlling them by target.
// Without a current manager each function logs an error and returns an empty handle (or 0).
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenValue.h"

namespace tr {
class Object;
}

namespace tr::tween {

/// A tween of a custom value over `duration` seconds, tied to `target` when given.
Tween Animate(std::unique_ptr<TweenValue> value, float duration, const Object* target = nullptr);

/// A tween from what `get` reads on its first run to `end`, written through `set`.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
/// The same, tied to `target`: the tween dies silently with it and CompleteAll/KillAll find it by it.
Tween To(Target<const Object> target, std::function<float()> get, std::function<void(float)> set, float end,
         float duration);
Tween To(Target<const Object> target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float duration);
Tween To(Target<const Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end,
         float duration);

/// An empty sequence, playing (from the next step) once built.
Sequence NewSequence();
/// Calls `fn` once after `seconds`; with a target it never calls once that object is gone.
Tween DelayedCall(float seconds, std::function<void()> fn, const Object* target = nullptr);

/// Completes every top-level tween of exactly this object; returns how many.
int CompleteAll(const Object& target);
/// Kills every top-level tween of exactly this object; returns how many.
int KillAll(const Object& target);
/// True when a top-level tween of exactly this object is playing.
bool IsTweening(const Object& target);

}  // namespace tr::tween
