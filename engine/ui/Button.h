#pragma once
// An on-screen control: a click on its object's graphic runs the handlers bound in scene data.
#include <vector>

#include "engine/assets/HandlerBinding.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace tr {

class Button : public Component, public IPointerClickHandler {
public:
    std::vector<HandlerBinding> m_OnClick;
    /// A button that is not interactable ignores clicks.
    bool m_Interactable = true;

    /// Runs every bound handler in order (also what a click does).
    void Click();
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace tr
