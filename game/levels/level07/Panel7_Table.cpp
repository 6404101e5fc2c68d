/*
 * Opens the glass top with the key, then hands over the card and the candle beneath it. Progress
 * is held in two flags: m_keyUsed is set as soon as the key is accepted, m_isOpen only when the
 * key's picture has finished showing. That second flag, together with the image still being
 * clickable, is what both taking methods ask for before they pass the item to the mission.
 */
#include "game/levels/level07/Panel7_Table.h"

#include "engine/scene/IfAlive.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

constexpr tr::Vec2 kTopAside{-218, -188};  // where the glass top rests once slid open

}  // namespace

void Panel7_Table::Start() { SetInsideClickable(m_isOpen); }

void Panel7_Table::SetInsideClickable(bool on) {
    // The three things are switched together, so none can be touched before the others; an unset
    // reference is skipped.
    for (const auto* ref : {&m_BookTrigger, &m_CardImage, &m_CandleImage})
        if (tr::Image* image = ref->Get()) image->SetClickable(on);
}

void Panel7_Table::Btn_OpenTable() {
    Mission7* mission = m_Mission.Get();
    if (m_keyUsed || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level07::kKey)) return;
    // The references are checked before anything changes, so a missing one leaves the key unspent
    // and the table still locked.
    if (!HasSceneData(*this, "Btn_OpenTable", {{"m_KeyImage", bool(m_KeyImage)}, {"m_TableTrans", bool(m_TableTrans)}}))
        return;
    // Set before the animation starts, so a second touch while the key is showing cannot use it
    // again.
    m_keyUsed = true;
    if (tr::Image* lock = m_OpenTableTrigger.Get()) lock->SetClickable(false);
    mission->UseKey();
    Extension::ShowImage(m_KeyImage.Get()).OnComplete(tr::IfAlive(this, [](Panel7_Table& p) {
        p.m_isOpen = true;
        p.SetInsideClickable(true);
        Extension::HideImage(p.m_KeyImage.Get());  // the key comes back out of the lock
        if (tr::SceneObject* top = p.m_TableTrans.Get()) tr::tween::MoveAnchored(top, kTopAside, 0.5f);
    }));
}

void Panel7_Table::Btn_GetCard() {
    Mission7* mission = m_Mission.Get();
    tr::Image* card = m_CardImage.Get();
    if (!m_isOpen || !mission || !card || !card->Clickable()) return;
    Extension::HideImage(card, false);
    mission->Take(level07::kCard3, m_CardSprite);
}

void Panel7_Table::Btn_GetCandle() {
    Mission7* mission = m_Mission.Get();
    tr::Image* candle = m_CandleImage.Get();
    if (!m_isOpen || !mission || !candle || !candle->Clickable()) return;
    Extension::HideImage(candle, false);
    mission->Take(level07::kCandle, m_CandleSprite);
    // The mission holds a candle picture of its own, which would otherwise stay on view after the
    // candle is taken.
    Extension::InVisiable(mission->m_CandleImage.Get());
}

}  // namespace game
