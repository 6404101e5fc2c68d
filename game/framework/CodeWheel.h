#pragma once
// What the digit-wheel and symbol-wheel locks share: a wheel of P positions is a strip seen
// through a window; at position k the strip stands at anchored y = space * (P - 2k). A turn steps
// one position on (wrapping to 0), finishes a slide still running and slides to the new place.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

/// The strip's height for a position.
float WheelStripY(float itemSpace, int positions, int position);

/// Turns wheel `index` one step: keys[index] moves on, the strip slides in 0.1 s. Returns the
/// slide, or an empty tween when the data does not allow the turn (logged, nothing changed).
tr::Tween TurnWheel(std::vector<int>& keys, const std::vector<tr::Ref<tr::SceneObject>>& strips, int index,
                    int positions, float itemSpace, const std::string& lockName);

/// Makes every touch area of a lock stop catching touches (the lock is solved).
void FreezeTouchAreas(const std::vector<tr::Ref<tr::Image>>& areas);

/// The index of the touch area that holds the object, or -1.
int TouchAreaIndex(const std::vector<tr::Ref<tr::Image>>& areas, const tr::SceneObject& touched);

/// How a wheel of a lock stands: its symbols, number of positions, half step and position.
struct WheelState {
    const std::vector<std::string>* symbols = nullptr;
    int positions = 0;
    float itemSpace = 0;
    int position = 0;
};

/// The wheel whose strip is `strip` among a lock's strips; false when it is none of them.
bool DescribeWheel(const tr::SceneObject& strip, const std::vector<tr::Ref<tr::SceneObject>>& strips, const std::vector<int>& keys,
                   const std::vector<std::string>& symbols, int positions, float itemSpace, WheelState& out);

/// What the wheel and keypad pieces ask of the lock they sit in.
class ICodeInput {
public:
    virtual ~ICodeInput() = default;
    /// How the wheel with this strip stands, for the strip to label and place itself.
    virtual bool DescribeWheel(const tr::SceneObject& /*strip*/, WheelState& /*out*/) const { return false; }
    /// A touch on a wheel's touch area (or one of its children).
    virtual void TouchWheel(const tr::SceneObject& /*touched*/) {}
    /// A key of the keypad: its symbol, or "Back", "Clear", "Right" for the three actions ("Reset" on a joystick or dial).
    virtual void PressKey(const std::string& /*key*/) {}
};

}  // namespace game
