/*
 * Shows and hides a window by switching its scene object, which keeps it alive between openings;
 * the close button asks the manager to do the hiding.
 */
#include "game/shell/WindowBase.h"

#include "engine/scene/SceneObject.h"
#include "game/shell/SoundManager.h"
#include "game/shell/WindowManager.h"

namespace game {

void WindowBase::Init(WindowManager* manager, WindowName name) {
    m_manager = manager;
    m_WindowName = name;
}

void WindowBase::Open() {
    if (!Owner().ActiveInHierarchy()) Owner().SetActive(true);
    // Also runs for a window already shown, so reopening raises it.
    Owner().SetAsLastSibling();
}

void WindowBase::Close() {
    if (Owner().ActiveInHierarchy()) Owner().SetActive(false);
}

void WindowBase::Btn_CloseWindow() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    if (m_manager) m_manager->CloseWindow(m_WindowName);
}

}  // namespace game
