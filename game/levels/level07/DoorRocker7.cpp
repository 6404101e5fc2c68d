/*
 * Uncovers a door lock on the first touch and opens its joystick close-up on later ones, until
 * Success marks the puzzle as over. Only then does touching the door move the game on.
 */
#include "game/levels/level07/DoorRocker7.h"

#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/levels/level07/Mission7.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"

namespace game {

void DoorRocker7::Btn_OpenLock() {
    if (m_isOpenLock) {
        if (PopBase* pop = m_PopDoorLock.Get(); pop && !m_IsOver) pop->Open();
        return;
    }
    m_isOpenLock = true;
    Extension::HideImage(m_DoorLockCoverImage.Get());
    Extension::ShowImage(m_DoorLockOpenImage.Get());
}

void DoorRocker7::Success() {
    if (Mission7* mission = m_Mission.Get()) Extension::Visiable(mission->m_DoorOpenImage.Get());
    Extension::ShowImage(m_DoorOpenImage.Get(), true);
    m_IsOver = true;
    // The close-up keeps its own finished state, so it has to be told separately from m_IsOver.
    if (PopBase* pop = m_PopDoorLock.Get()) pop->SetIsOver(true);
}

void DoorRocker7::Btn_OpenDoor() {
    if (!m_IsOver) return;  // the door is still shut
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
