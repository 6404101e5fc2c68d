#pragma once
// The touch parts of the reusable lock pieces (Prefabs/Common/...): a wheel's touch area and a
// keypad key. A piece is copied into many locks, so instead of a binding of its own it hands the
// touch to the lock it sits in, the nearest parent that takes code input.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class ICodeInput;

/// The lock above an object, or null (logged).
ICodeInput* FindCodeInput(const tr::SceneObject& from, const char* piece);

/// On a wheel's touch area: the lock finds which of its wheels it is.
class CodeWheelTouch : public tr::Component, public tr::IPointerClickHandler {
public:
    void OnPointerClick(const tr::PointerEvent& e) override;
};

/// On a wheel's strip: at the start it writes the lock's symbols on its cells (its text children,
/// bottom up) and stands where the lock's position for this wheel says.
class WheelStrip : public tr::Component {
protected:
    void Start() override;
};

/// On a keypad key: its symbol, or "Back", "Clear" or "Right".
class KeypadKey : public tr::Component, public tr::IPointerClickHandler {
public:
    void OnPointerClick(const tr::PointerEvent& e) override;
    std::string m_Key;
};

}  // namespace game
