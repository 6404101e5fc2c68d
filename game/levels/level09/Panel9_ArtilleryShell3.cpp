/*
 * Turns two knife cuts into a boat on the water, then lets the player leave by it. The first cut
 * sets m_CutRope; the second finds it set and swaps the boat's images on deck, in Panel9_ShipDown
 * and in the room. Boarding also depends on Mission9's m_WatchTown, which the town view sets.
 */
#include "game/levels/level09/Panel9_ArtilleryShell3.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/shell/Extension.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

std::string Panel9_ArtilleryShell3::DataFault() const {
    if (m_RopeImage.size() != 2) return "m_RopeImage must hold the boat's two ropes";
    return {};
}

void Panel9_ArtilleryShell3::Btn_CutRope(int index) {
    Mission9* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level09::kKnife)) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_RopeImage.size())
        return tr::Log::Error("Panel9_ArtilleryShell3: no rope " + std::to_string(index));
    // The flag still describes the time before this touch: false at the first rope, so the boat
    // stays up, and true at the second.
    if (m_CutRope) {
        Extension::HideImage(m_ShipInShipImage.Get());
        Extension::ShowImage(m_ShipInWaterImage.Get());
        if (Panel9_ShipDown* down = m_PanelDown.Get()) Extension::ShowImage(down->m_ShipImage.Get(), true);
        Extension::InVisiable(mission->m_LittleShipImage.Get());
    }
    // False keeps the knife for the other rope, true uses it up. The flag may only be raised after
    // this call and the choice of sound.
    mission->m_Bag->UseItem(m_CutRope);
    Extension::HideImage(m_RopeImage[index].Get(), false);
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect(m_CutRope ? "level09_splash" : "level09_cut");
    m_CutRope = true;
}

void Panel9_ShipDown::Start() {
    tr::Image* boat = m_ShipImage.Get();
    if (!boat) return;
    tr::SceneObject& trans = boat->Owner();
    tr::tween::ScaleTo(trans, tr::Vec2{1.01f, 1.01f}, 1).SetLoops(-1, tr::LoopType::Yoyo);
    // Sways endlessly between the laid-out position and a point 5 units further on both axes.
    tr::tween::MoveAnchored(trans, trans.Layout().anchoredPosition + tr::Vec2{5, 5}, 1).SetLoops(-1, tr::LoopType::Yoyo);
}

void Panel9_ShipDown::Btn_ShipClick() {
    Mission9* mission = m_Mission.Get();
    if (!mission || m_left) return;
    // Before the town is watched Ada says so, rather than the boat answering nothing.
    if (!mission->m_WatchTown) return mission->Say(2);
    // Set before moving on, so a second touch cannot advance the level twice.
    m_left = true;
    if (GameManager::Instance) GameManager::Instance->GoNext();
}

}  // namespace game
