/*
 * Handles touches on the fire, the painting and the door in the room. The fire turns the selected
 * candle into a lit one, which the painting then uses up to become bright; later touches open its
 * view. The door opens its view of locks until m_OpenDoor is set from there, and then leads to the
 * next level.
 */
#include "game/levels/level06/Mission6.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level06/Level06Items.h"
#include "game/levels/level06/Panel6_Door.h"
#include "game/levels/level06/Panel6_Paint.h"
#include "game/levels/level06/Panel6_Table.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr float kBrightenSeconds = 0.5f;
}

void Mission6::Btn_FireCandle() {
    if (!m_Bag || !m_Bag->IsSelect(level06::kCandle)) return;
    if (!HasSceneData(*this, "Btn_FireCandle", {{"m_FireCandleSprite", bool(m_FireCandleSprite)}})) return;
    m_Bag->RenameSelected(level06::kFireCandle, m_FireCandleSprite);
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level06_ignite");
    if (tr::Image* fire = m_FireImage.Get()) fire->SetClickable(false);  // one candle, one lighting
}

void Mission6::Btn_OpenPaint() {
    if (m_LightPaint) {
        if (Panel6_Paint* panel = m_PanelPaint.Get()) panel->Open();
        return;
    }
    if (!m_Bag || !m_Bag->IsSelect(level06::kFireCandle)) return;
    // Checked before UseItem, so missing pictures do not cost the player the candle.
    if (!HasSceneData(*this, "Btn_OpenPaint", {{"m_FireCandleImage", bool(m_FireCandleImage)}, {"m_PaintImage", bool(m_PaintImage)}}))
        return;
    m_Bag->UseItem(true);
    m_LightPaint = true;
    Extension::ShowImage(m_FireCandleImage.Get());
    // The table's view shows the same candle, so both places agree.
    if (Panel6_Table* table = m_PanelTable.Get()) Extension::Visiable(table->m_FireCandleImage.Get());
    tr::Image* paint = m_PaintImage.Get();
    // Ends earlier tweens first, so none competes with the brightening.
    tr::tween::CompleteAll(*paint);
    tr::tween::ColorTo(*paint, tr::Color::White(), kBrightenSeconds);
}

void Mission6::Btn_DoorClick() {
    if (m_OpenDoor) {
        if (GameManager::Instance) GameManager::Instance->GoNext();
        return;
    }
    if (Panel6_Door* door = m_PanelDoor.Get()) door->Open();
}

}  // namespace game
