/*
 * Opening a level activates its root, then opens the inventory and the dialogue and keeps both
 * pointers for scripts such as GetItem. Closing empties the inventory, and each frame a new press
 * asks the overlay for the click effect.
 */
#include "game/framework/MissionBase.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/shell/UIRoot.h"
#include "game/shell/WindowManager.h"
#include "game/windows/Window_Bag.h"
#include "game/windows/Window_Chat.h"

namespace game {

void MissionBase::Init(MissionManager* manager, MissionName name) {
    m_manager = manager;
    m_MissionName = name;
}

void MissionBase::Open() {
    Owner().SetActive(true);
    // Without a window manager the level is still shown, but both window pointers stay null, so
    // code using them must test first, as Close does.
    if (!WindowManager::Instance) return;
    m_Bag = WindowManager::Instance->OpenWindow<Window_Bag>(WindowName::Window_Bag);
    m_Chat = WindowManager::Instance->OpenWindow<Window_Chat>(WindowName::Window_Chat);
    if (!m_Chat) return;
    if (m_ChatDatas.empty()) {
        tr::Log::Error("MissionBase: level " + ToString(m_MissionName) + " has no dialogue 0");
        // An empty dialogue is passed so that the window still gets its OpenWindow call.
        m_Chat->OpenWindow(ChatDatas{}, nullptr);
        return;
    }
    m_Chat->OpenWindow(m_ChatDatas[0], nullptr);
}

void MissionBase::Close() {
    if (m_Bag) m_Bag->Clear();
}

void MissionBase::Update(float) {
    // Only the press counts: holding, moving or releasing asks for nothing.
    tr::EventSystem* events = tr::EventSystem::Current();
    if (events && events->PressedThisFrame() && UIRoot::Instance) UIRoot::Instance->ShowClickEffect();
}

}  // namespace game
