#pragma once
// Makes each window from its asset on first use, keeps it for the whole run, shows and hides it.
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/shell/Names.h"

namespace tr {
class SceneObject;
}

namespace game {

class WindowBase;

class WindowManager : public tr::Component {
public:
    static WindowManager* Instance;

    /// Takes the overlay's window layer as the parent of every window.
    void Init(tr::SceneObject* windowLayer);
    /// Creates the window if needed, shows it and returns it; none (logged) when its asset is missing.
    WindowBase* OpenWindow(WindowName name);
    template <class T>
    T* OpenWindow(WindowName name) {
        return dynamic_cast<T*>(OpenWindow(name));
    }
    /// Hides a created window; logs when the window was never created.
    void CloseWindow(WindowName name);
    /// Hides a created window at once for a level that is going away; nothing when it was never made.
    void DismissWindow(WindowName name);
    /// The shown window that holds the player's attention (see WindowBase::IsModal) drawn on top,
    /// or none.
    WindowBase* TopModalWindow() const;
    /// The created window of that name, shown or hidden, without changing it; none (warned) otherwise.
    WindowBase* GetWindow(WindowName name);
    template <class T>
    T* GetWindow(WindowName name) {
        return dynamic_cast<T*>(GetWindow(name));
    }

    tr::Ref<tr::SceneObject> m_Root;
    std::map<WindowName, tr::Ref<WindowBase>> m_windowDic;

protected:
    void OnDestroy() override;
};

}  // namespace game
