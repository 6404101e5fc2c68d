/*
 * Runs a locked chest: the selected key slides into the lock, and when its move ends Unlocked
 * opens the lid and lets the note and the magnifier take touches. The magnifier then goes to the
 * bag, where it must be selected before the note opens its pop-up. The room's chest picture
 * changes as soon as the key is used, about a second before the close-up follows.
 */
#include "game/levels/level06/Panel6_Treasure2.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/PopBase.h"
#include "game/framework/SceneData.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Mission6.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr float kKeyInX = 10.5f;  // the key's place in the lock
constexpr float kKeyShowSeconds = 0.5f;
constexpr float kKeyMoveSeconds = 1;
}  // namespace

void Panel6_Treasure2::Btn_OpenTreasure() {
    Mission6* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level06::kKey)) return;
    // Tested before UseItem, so incomplete scene data does not spend the key, and the key picture
    // can be dereferenced below.
    if (!HasSceneData(*this, "Btn_OpenTreasure", {{"m_KeyImage", bool(m_KeyImage)}, {"m_LockImage", bool(m_LockImage)}})) return;
    mission->m_Bag->UseItem(true);
    if (tr::Image* lock = m_LockImage.Get()) lock->SetClickable(false);  // the key is in: no second turn
    tr::Image* key = m_KeyImage.Get();
    tr::tween::CompleteAll(*key);
    // The fade and the slide start together, so the key is fully visible halfway through its
    // one-second move.
    tr::tween::FadeAlpha(*key, 1, kKeyShowSeconds);
    tr::tween::MoveAnchoredX(key->Owner(), kKeyInX, kKeyMoveSeconds).OnComplete(tr::IfAlive(this, [](Panel6_Treasure2& p) { p.Unlocked(); }));
    Extension::InVisiable(mission->m_TreasureCloseImage2.Get());
    Extension::Visiable(mission->m_TreasureOpenImage2.Get());
}

void Panel6_Treasure2::Unlocked() {
    Extension::HideImage(m_KeyImage.Get());
    Extension::HideImage(m_LockImage.Get(), false);
    Extension::HideImage(m_CloseImage.Get());  // the lid is a cover: what lies under it can be taken
    Extension::ShowImage(m_OpenImage.Get());
    if (tr::Image* note = m_BoxTipTrigger.Get()) note->SetClickable(true);
    if (tr::Image* lens = m_MagnifierImage.Get()) lens->SetClickable(true);
}

void Panel6_Treasure2::Btn_GetMagnifier() {
    Mission6* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level06::kMagnifier, m_MagnifierSprite, ItemType::Normal, nullptr));
    Extension::HideImage(m_MagnifierImage.Get(), false);
}

void Panel6_Treasure2::Btn_OpenTip() {
    Mission6* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level06::kMagnifier)) return;
    if (!HasSceneData(*this, "Btn_OpenTip", {{"m_PopBoxTip", bool(m_PopBoxTip)}})) return;
    // False keeps the magnifier in the bag, so the note can be read again.
    mission->m_Bag->UseItem(false);
    m_PopBoxTip->Open();
}

}  // namespace game
