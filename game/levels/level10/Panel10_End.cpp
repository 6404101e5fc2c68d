#include "game/levels/level10/Panel10_End.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/level10/Mission10.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowManager.h"
#include "game/windows/Window_Chat.h"

namespace game {

std::string Panel10_End::DataFault() const {
    if (Owner().ActiveSelf()) return "the ending view is active in the level's data; it must wait for the open door";
    return {};
}

void Panel10_End::Open() {
    m_opened = true;
    PanelBase::Open();
}

void Panel10_End::OnEnable() {
    // Only a view opened through the door plays the ending, and only the first time it shows.
    if (!m_opened || m_shown) return;
    m_shown = true;
    if (UIRoot* ui = UIRoot::Instance) {
        for (const auto* go : {&ui->m_PanelCloseGo, &ui->m_HelpBtnGo, &ui->m_HomeBtnGo})
            if (tr::SceneObject* o = go->Get()) o->SetActive(false);
    }
    WindowManager* windows = WindowManager::Instance;
    if (!windows) return;
    windows->CloseWindow(WindowName::Window_Bag);
    Mission10* mission = m_Mission.Get();
    if (!mission || mission->m_ChatDatas.size() < 2)
        return tr::Log::Error("Panel10_End: the level has no closing dialogue (element 1 of m_ChatDatas)");
    if (auto* chat = windows->OpenWindow<Window_Chat>(WindowName::Window_Chat)) chat->OpenWindow(mission->m_ChatDatas[1], nullptr);
}

void Panel10_End::Btn_Back() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    if (m_left || !m_shown) return;
    m_left = true;
    // A story still on show goes with the level rather than lingering over the start window.
    if (WindowManager::Instance) WindowManager::Instance->DismissWindow(WindowName::Window_Chat);
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
