/*
 * Default behaviour of a level: Init only stores its arguments, Open activates the object and
 * Close does nothing.
 */
#include "game/shell/MissionBase.h"

#include "engine/scene/SceneObject.h"

namespace game {

void MissionBase::Init(MissionManager* manager, MissionName name) {
    m_manager = manager;
    m_MissionName = name;
}

void MissionBase::Open() { Owner().SetActive(true); }

void MissionBase::Close() {}

}  // namespace game
