/*
 * Start finds the overlay in the scene, adds the managers to its own object and initialises them;
 * after that the game moves through StartMission, GoNext and BackToStart. These switch the level,
 * the windows and the overlay together. Unlocked levels are kept in the settings store under the
 * level's text name, with 1 meaning open.
 */
#include "game/shell/GameManager.h"

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/shell/AppConst.h"
#include "game/shell/LanguageManager.h"
#include "game/framework/MissionBase.h"
#include "game/shell/MissionManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowManager.h"
#include "game/windows/Window_Start.h"

namespace game {

GameManager* GameManager::Instance = nullptr;

namespace {

// Null while no engine is current, so callers test it before using a setting.
tr::SettingsStore* Settings() {
    tr::Engine* engine = tr::Engine::Current();
    return engine ? &engine->Settings() : nullptr;
}

}  // namespace

void GameManager::Start() {
    Instance = this;
    tr::SceneObject* overlay = GetScene() ? GetScene()->Find("UIRoot") : nullptr;
    m_UIRoot = overlay ? overlay->GetComponent<UIRoot>() : nullptr;
    // Returning here leaves the manager pointers null, the state that the checks in GoNext,
    // DismissLevelWindows and BackToStart allow for.
    if (!m_UIRoot) return tr::Log::Error("GameManager: the first scene has no object \"UIRoot\" with its overlay");

    m_WindowManager = Owner().AddComponent<WindowManager>();
    m_LanguageManager = Owner().AddComponent<LanguageManager>();
    m_MissionManager = Owner().AddComponent<MissionManager>();
    m_SoundManager = Owner().AddComponent<SoundManager>();

    // The sound switch has to be read before m_SoundManager->Init, which starts the start-window
    // music only when the switch is on. Without a saved value the sound is on.
    if (tr::SettingsStore* settings = Settings()) {
        settings->SetInt(ToString(MissionName::Mission1), 1);  // the first level is always open
        AppConst::IsOpenSound = settings->GetInt("Sound", 1) != 0;
    }
    if (tr::Engine* engine = tr::Engine::Current()) AppConst::LoadStoreLinks(engine->Assets());

    m_LanguageManager->Init();  // before any window: windows fill their labels when they start
    m_UIRoot->Init();
    m_WindowManager->Init(m_UIRoot->m_WindowPanel.Get());
    m_MissionManager->Init(m_UIRoot->m_MissionPanel.Get());
    m_SoundManager->Init();
    m_WindowStart = m_WindowManager->OpenWindow<Window_Start>(WindowName::Window_Start);
    if (Window_Start* start = m_WindowStart.Get()) start->SetTesterButtons(ShowTesterButtons);
}

void GameManager::StartMission(MissionName name) {
    // A level whose asset is missing (logged by the loader) leaves the player on the start window.
    if (!m_MissionManager->OpenMission(name)) return;
    m_WindowManager->CloseWindow(WindowName::Window_Start);
    if (UIRoot* ui = m_UIRoot.Get()) ui->MissionStart();
    m_SoundManager->PlayGameBGM();
}

void GameManager::GoNext() {
    MissionBase* now = m_MissionManager ? m_MissionManager->m_MissionNow.Get() : nullptr;
    if (!now) return tr::Log::Error("GameManager.GoNext: no level is open");
    // Mission3 has the value 2, so next is 3: the index of Mission4 and also the one-based number
    // of the level just finished, which goes to the statistics.
    int next = static_cast<int>(now->m_MissionName) + 1;
    if (tr::Engine* engine = tr::Engine::Current()) engine->Stats().Record("mission_finished", {{"mission_index", next}});

    // After Mission10 next is 10, outside 0 to 9, so there is no name and nothing is unlocked or
    // loaded.
    std::optional<MissionName> name = MissionFromIndex(next);
    if (!name) {
        if (UIRoot* ui = m_UIRoot.Get()) ui->ShowCongratulation();
        return;
    }
    if (tr::SettingsStore* settings = Settings()) settings->SetInt(ToString(*name), 1);
    if (Window_Start* start = m_WindowStart.Get()) start->UnLockMission(next);
    DismissLevelWindows();
    UIRoot* ui = m_UIRoot.Get();
    // The next level's card stays unlocked, but a missing room falls back to the start window.
    if (ui && !ui->NewMission(*name)) BackToStart();
}

void GameManager::DismissLevelWindows() {
    if (!m_WindowManager) return;
    // The story and the hints belong to the level: they go with it, and nothing runs for it.
    m_WindowManager->DismissWindow(WindowName::Window_Chat);
    m_WindowManager->DismissWindow(WindowName::Window_Tips);
}

void GameManager::BackToStart() {
    if (!m_MissionManager || !m_WindowManager) return tr::Log::Error("GameManager.BackToStart: the game has not started");
    DismissLevelWindows();
    // CloseMissionNow logs an error when no level is open, so the test keeps such a return quiet.
    if (m_MissionManager->m_MissionNow) m_MissionManager->CloseMissionNow();
    m_WindowManager->OpenWindow(WindowName::Window_Start);
    m_WindowManager->CloseWindow(WindowName::Window_Bag);
    if (UIRoot* ui = m_UIRoot.Get()) ui->BackToStart();
    m_SoundManager->PlayMainBGM();
}

// Cleared only while it still points here, so destroying an old manager does not wipe out one that
// has replaced it.
void GameManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace game
