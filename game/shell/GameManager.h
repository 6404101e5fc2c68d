#pragma once
// The top of the game: at start-up it makes the managers, restores the settings, loads the texts
// and opens the start window; afterwards it moves the game between the start window and a level.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/shell/Names.h"

namespace game {

class LanguageManager;
class MissionManager;
class SoundManager;
class UIRoot;
class WindowManager;
class Window_Start;

class GameManager : public tr::Component {
public:
    static GameManager* Instance;
    /// Builds started with --dev show the testers' buttons on the start window.
    static inline bool ShowTesterButtons = false;

    /// Loads the level, hides the start window, shows the level's buttons and plays its music; a
    /// level that cannot be loaded leaves the start window as it is.
    void StartMission(MissionName name);
    /// The player left the room: unlock and load the next level, or congratulate after the last. A
    /// next level that cannot be loaded stays unlocked, and the game returns to the start window.
    void GoNext();
    /// Closes the level (when one is open) with its dialogue and hints, and returns to the start
    /// window with its music.
    void BackToStart();

    WindowManager* m_WindowManager = nullptr;
    MissionManager* m_MissionManager = nullptr;
    LanguageManager* m_LanguageManager = nullptr;
    tr::Ref<UIRoot> m_UIRoot;
    SoundManager* m_SoundManager = nullptr;
    tr::Ref<Window_Start> m_WindowStart;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Hides the dialogue and the hint window at once, as a level goes away.
    void DismissLevelWindows();
};

}  // namespace game
