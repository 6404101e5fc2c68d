#pragma once
// Base of every window: created once by the window manager, then only shown and hidden.
#include "engine/scene/Component.h"
#include "game/shell/Names.h"

namespace game {

class WindowManager;

class WindowBase : public tr::Component {
public:
    /// Shows the window (if hidden) and draws it above the other windows.
    virtual void Open();
    /// Stores its manager and name; runs once, right after the window is made.
    virtual void Init(WindowManager* manager, WindowName name);
    /// Hides the window if it is shown.
    virtual void Close();
    /// Close button: the click, then hiding through the manager.
    void Btn_CloseWindow();
    /// True while the window is up and holds the player's attention: the overlay's help and home
    /// buttons take no touches and the back action goes to the window. Plain windows never are.
    virtual bool IsModal() const { return false; }
    /// The back action while the window is modal.
    virtual void Back() {}
    /// Hides the window at once for a level that is going away; nothing runs on the level's behalf.
    virtual void Dismiss() { Close(); }

    WindowName m_WindowName = WindowName::None;

protected:
    WindowManager* m_manager = nullptr;
};

}  // namespace game
