#pragma once
// A close-up: shown over the current view with its close action on the overlay's pop stack.
#include "engine/scene/Component.h"

namespace game {

class PopBase : public tr::Component {
public:
    /// Pushes the pop's Close as the close action, then shows the pop.
    virtual void Open();
    /// Hides the pop; runs when the overlay runs its close action.
    virtual void Close();
    /// True while shown: runs the top close action.
    void SetIsOver(bool value);
};

}  // namespace game
