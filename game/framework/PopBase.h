#pragma once
// A close-up: shown over the current view with its close action on the overlay's pop stack. While
// it shows, a dim backdrop under it takes every touch outside it (a tap there goes one step back).
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class PopBase : public tr::Component {
public:
    /// Pushes the pop's Close as the close action, then shows the pop.
    virtual void Open();
    /// Hides the pop; runs when the overlay runs its close action.
    virtual void Close();
    /// True while shown: runs this pop's own close action, never that of a view opened over it.
    void SetIsOver(bool value);
    /// The pop-stack entry of the latest opening (0 before the first).
    std::uint64_t PopEntry() const { return m_popEntry; }

protected:
    /// Dims the view under the close-up and makes it catch every touch outside the close-up.
    void ShowBackdrop();
    void HideBackdrop();

    /// The pop-stack entry of the latest opening (0 before the first).
    std::uint64_t m_popEntry = 0;

private:
    tr::Ref<tr::SceneObject> m_backdrop;
};

}  // namespace game
