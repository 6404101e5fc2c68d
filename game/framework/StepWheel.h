#pragma once
// A wheel that turns in whole steps about its centre: a touch moves it one position on (wrapping to
// 0 after the last) and turns its picture a step clockwise, so the positions count clockwise from
// the wheel's zero mark. Position k stands at k steps clockwise from the picture's rest.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tr {
class SceneObject;
}

namespace game {

/// Degrees of one step of a wheel with that many positions (positive: clockwise).
float StepDegrees(int positions);

/// Turns wheel `index` one step: keys[index] moves on, a turn still running is finished, and the
/// wheel turns one step further clockwise in 0.1 s. Returns the turn, or an empty tween when the
/// data does not allow it (logged, nothing changed).
tr::Tween TurnStepWheel(std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& wheels, int index,
                        int positions, const std::string& lockName);

/// What is wrong with wheels standing at `keys` (counts, missing wheels, a position off the wheel,
/// a picture not turned to its position), or empty when nothing is.
std::string StepWheelFault(const std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& wheels, int positions);

}  // namespace game
