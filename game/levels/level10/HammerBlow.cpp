/*
 * Spends the selected hammer over two blows: UseItem gets m_UseHammer before it is set, so false
 * the first time and true the second.
 */
#include "game/levels/level10/HammerBlow.h"

#include "game/levels/level10/Level10Items.h"
#include "game/levels/level10/Mission10.h"
#include "game/windows/Window_Bag.h"

namespace game {

bool StrikeWithHammer(Mission10& mission) {
    if (!mission.m_Bag || !mission.m_Bag->IsSelect(level10::kHammer)) return false;
    mission.m_Bag->UseItem(mission.m_UseHammer);
    mission.m_UseHammer = true;
    return true;
}

}  // namespace game
