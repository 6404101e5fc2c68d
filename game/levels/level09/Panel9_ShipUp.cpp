/*
 * Opens the town from the lookout while the telescope is selected, and turns closing the lookout
 * into the climb down. The town's Start records the first look, which Panel9_ShipDown requires
 * before the boat leaves.
 */
#include "game/levels/level09/Panel9_ShipUp.h"

#include "engine/scene/SceneObject.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/levels/level09/Panel9_Up.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Panel9_ShipUp::Btn_WatchTown() {
    Mission9* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level09::kTelescope)) return;
    mission->m_Bag->UseItem(false);
    if (PanelBase* town = m_PanelTown.Get()) town->Open();
}

void Panel9_ShipUp::Close() {
    if (Panel9_Up* up = m_PanelUp.Get()) up->Open(false);
    PanelBase::Close();
}

std::string Panel9_ShipTown::DataFault() const {
    // An active view could run Start without being opened, marking the town as watched too early.
    if (Owner().ActiveSelf()) return "the town view is active in the level's data; it must wait for its first opening";
    return {};
}

void Panel9_ShipTown::Start() {
    Mission9* mission = m_Mission.Get();
    if (!mission || mission->m_WatchTown) return;
    mission->Say(1);
    mission->m_WatchTown = true;
}

}  // namespace game
