/*
 * Uses up the light selected in the bag, fades its picture in on the table and shows the matching
 * picture in the room.
 */
#include "game/levels/level03/Pop3_RoundTable.h"

#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level03/Level03Items.h"
#include "game/levels/level03/Mission3.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop3_RoundTable::Btn_SetLight() {
    Mission3* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level03::kLight)) return;
    // Checked before UseItem, so a missing picture stops the step with the light unspent.
    if (!HasSceneData(*this, "Btn_SetLight", {{"m_LightImage", bool(m_LightImage)}})) return;
    mission->m_Bag->UseItem(true);
    Extension::ShowImage(m_LightImage.Get(), false);
    Extension::Visiable(mission->m_LightImage.Get());
}

}  // namespace game
