/*
 * Runs a cupboard in three steps: the key opens the doors, the ship pictures are swapped into the
 * wanted order, and the card behind the board can be taken. m_isOpen gates the swapping and
 * m_solved gates the card, so the steps cannot be taken out of order.
 */
#include "game/levels/level07/Panel7_Cupboard.h"

#include "engine/scene/IfAlive.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/framework/SwapPuzzle.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

std::string Panel7_Cupboard::DataFault() const {
    // An empty string means no fault and is passed on unchanged; otherwise the reason gets a
    // lead-in.
    std::string fault = SwapPuzzle::PictureFault(m_ShipImages, m_myKey);
    return fault.empty() ? fault : "its ships do not show their kinds: " + fault;
}

void Panel7_Cupboard::Btn_OpenCupboard() {
    Mission7* mission = m_Mission.Get();
    if (m_isOpen || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level07::kKey)) return;
    if (!HasSceneData(*this, "Btn_OpenCupboard", {{"m_KeyImage", bool(m_KeyImage)}, {"m_CloseImage", bool(m_CloseImage)}}))
        return;
    // The lock takes no second key while this one turns: a second use would spend the key.
    m_isOpen = true;
    m_CloseImage->SetClickable(false);
    // The key also fits the table, so the mission, not this panel, knows whether this is the first
    // lock, which keeps it, or the second, which spends it.
    mission->UseKey();
    Extension::ShowImage(m_KeyImage.Get()).OnComplete(tr::IfAlive(this, [](Panel7_Cupboard& p) {
        Extension::HideImage(p.m_KeyImage.Get());
        Extension::HideImage(p.m_CloseImage.Get(), false);
    }));
    Extension::Visiable(mission->m_CupboardOpenImage.Get());
}

void Panel7_Cupboard::Btn_ExchangeShip(int index) {
    if (m_solved || !m_isOpen) return;
    // Only a finished swap can change the order, so any other result skips the comparison with
    // m_key.
    if (SwapPuzzle::Touch("Panel7_Cupboard", m_ShipImages, m_myKey, m_selectShip, index) != SwapPuzzle::Step::Swapped) return;
    if (SwapPuzzle::Code(m_myKey) != m_key) return;
    m_solved = true;
    SwapPuzzle::Lock(m_ShipImages, m_selectShip);
    Extension::HideImage(m_ObstacleImage.Get(), false);
}

void Panel7_Cupboard::Btn_GetCard() {
    Mission7* mission = m_Mission.Get();
    tr::Image* card = m_CardImage.Get();
    if (!m_solved || !mission || !card || !card->Clickable()) return;
    mission->Take(level07::kCard2, m_CardSprite);
    Extension::HideImage(card, false);
}

}  // namespace game
