/*
 * Slides the drawer out when its lock is solved and moves the piece inside it to the bag.
 * OpenDrawer is called by Pop8_DrawLock and is what makes the piece touchable, so it comes before
 * Btn_GetPuzzle.
 */
#include "game/levels/level08/Panel8_SquareTable.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr tr::Vec2 kDrawerOut{192, -240};
}

void Panel8_SquareTable::OpenDrawer() {
    // The closed drawer's touch area goes dead, so the lock cannot be opened again from it.
    if (tr::Image* trigger = m_DrawTrigger.Get()) trigger->SetClickable(false);
    if (tr::SceneObject* drawer = m_TableTrans.Get()) tr::tween::MoveAnchored(*drawer, kDrawerOut, 0.5f);
    if (tr::Image* piece = m_PuzzleImage.Get()) piece->SetClickable(true);
}

void Panel8_SquareTable::Btn_GetPuzzle() {
    Mission8* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level08::kPuzzle, m_PuzzleSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_PuzzleImage.Get(), false);
}

}  // namespace game
