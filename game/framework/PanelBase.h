#pragma once
// A zoomed view of a room: opened onto the overlay's panel stack, closed by its back button.
#include <array>

#include "engine/scene/Component.h"

namespace game {

class PanelBase : public tr::Component {
public:
    /// Element 0: open through the dark-mask transition; element 1: close through it.
    std::array<bool, 2> m_IsDrakOpenClose{false, false};

    /// Pushes the panel on the overlay's stack and shows it.
    virtual void Open();
    /// Hides the panel; the overlay calls it when it pops the panel.
    virtual void Close();
    /// True while shown: closes this panel (the view goes back one step by itself), never one opened over it.
    void SetIsOver(bool value);
};

}  // namespace game
