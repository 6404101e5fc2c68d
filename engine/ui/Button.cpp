#include "engine/ui/Button.h"

namespace tr {

void Button::Click() {
    if (!m_Interactable) return;
    // A handler may destroy this button or rebind it; run the bindings as they were at the click.
    std::vector<HandlerBinding> bindings = m_OnClick;
    for (auto& b : bindings) b.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace tr
