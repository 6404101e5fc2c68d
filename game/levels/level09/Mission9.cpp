/*
 * Opens the chat window on one dialogue; a bad index is logged before any window is opened, and
 * without a window manager nothing plays.
 */
#include "game/levels/level09/Mission9.h"

#include "engine/core/Log.h"
#include "game/shell/WindowManager.h"
#include "game/windows/Window_Chat.h"

namespace game {

void Mission9::Say(std::size_t index) {
    if (index >= m_ChatDatas.size()) return tr::Log::Error("Mission9: no dialogue " + std::to_string(index));
    if (WindowManager* windows = WindowManager::Instance)
        if (auto* chat = windows->OpenWindow<Window_Chat>(WindowName::Window_Chat)) chat->OpenWindow(m_ChatDatas[index], nullptr);
}

}  // namespace game
