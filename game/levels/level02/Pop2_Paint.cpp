/*
 * Completes the painting here and in the room when it is touched with the paint selected, then
 * uses the paint up.
 */
#include "game/levels/level02/Pop2_Paint.h"

#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level02/Level02Items.h"
#include "game/levels/level02/Mission2.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

void Pop2_Paint::Btn_PaintClick() {
    Mission2* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level02::kPaint)) return;
    // Checked before UseItem, so a missing picture does not cost the player the paint.
    if (!HasSceneData(*this, "Btn_PaintClick", {{"m_PaintPartImage", bool(m_PaintPartImage)}})) return;
    Extension::ShowImage(m_PaintPartImage.Get());
    Extension::ShowImage(mission->m_PaintImage.Get());
    mission->m_Bag->UseItem(true);
}

}  // namespace game
