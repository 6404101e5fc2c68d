/*
 * Keeps a wheel's stored position and its picture's rotation in step. TurnStepWheel checks its
 * input, moves the key on and returns the tween that turns the picture; StepWheelFault checks the
 * same pairing on wheels at rest. Both take the angle of a step from StepDegrees and treat
 * clockwise as negative rotation.
 */
#include "game/framework/StepWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.1f;

// An angle in degrees brought into 0 up to but excluding 360.
float WithinTurn(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 after the addition.
    float z = std::fmod(degrees, 360.0f);
    if (z < 0) z += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360 in float, which counts as 0.
    return z >= 360.0f ? 0.0f : z;
}
}  // namespace

float StepDegrees(int positions) { return positions > 0 ? 360.0f / static_cast<float>(positions) : 0.0f; }

tr::Tween TurnStepWheel(std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& wheels, int index,
                        int positions, const std::string& lockName) {
    if (positions <= 0) {
        tr::Log::Error(lockName + ": a wheel needs at least one position");
        return {};
    }
    if (index < 0 || index >= static_cast<int>(keys.size()) || index >= static_cast<int>(wheels.size())) {
        tr::Log::Error(lockName + ": no wheel " + std::to_string(index) + " (it has " + std::to_string(keys.size()) +
                       " positions and " + std::to_string(wheels.size()) + " wheels)");
        return {};
    }
    tr::SceneObject* wheel = wheels[index].Get();
    if (!wheel) {
        tr::Log::Error(lockName + ": wheel " + std::to_string(index) + " is missing from the scene data");
        return {};
    }
    // Written only after the checks, so a refused touch changes nothing. Adding positions before
    // the last modulo also brings a negative key into range: with 8 positions, 7 goes to 0 and -3
    // goes to 6.
    keys[index] = ((keys[index] % positions) + positions + 1) % positions;
    // Has to precede the reading of the rotation below; a step taken from a half-turned picture
    // would rest between two positions.
    tr::tween::CompleteAll(*wheel);  // a touch during a turn first finishes that turn
    // Rotation is counter-clockwise, so a clockwise step subtracts.
    return tr::tween::RotateTo(*wheel, wheel->Layout().rotation - StepDegrees(positions), kTurnSeconds);
}

std::string StepWheelFault(const std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& wheels, int positions) {
    if (positions <= 0) return "its wheels have no positions";
    if (keys.size() != wheels.size())
        return "it has " + std::to_string(wheels.size()) + " wheels for " + std::to_string(keys.size()) + " positions";
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const tr::SceneObject* wheel = wheels[i].Get();
        if (!wheel) return "wheel " + std::to_string(i) + " is missing";
        if (keys[i] < 0 || keys[i] >= positions)
            return "wheel " + std::to_string(i) + " starts at position " + std::to_string(keys[i]) + ", off its " +
                   std::to_string(positions) + " positions";
        // Position 3 of 8 is -135 degrees, or 225 within a turn.
        float want = WithinTurn(-StepDegrees(positions) * static_cast<float>(keys[i]));
        float off = std::fabs(WithinTurn(wheel->Layout().rotation) - want);
        // Takes the shorter way round: a picture at 359.8 that should stand at 0 is off by 0.2,
        // not 359.8.
        if (std::min(off, 360.0f - off) > 0.5f)
            return "wheel " + std::to_string(i) + " is drawn turned " + std::to_string(static_cast<int>(std::lround(wheel->Layout().rotation))) +
                   " degrees but starts at position " + std::to_string(keys[i]) + " (" +
                   std::to_string(static_cast<int>(std::lround(-StepDegrees(positions) * static_cast<float>(keys[i])))) + " degrees)";
    }
    return {};
}

}  // namespace game
