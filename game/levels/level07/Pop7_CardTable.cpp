/*
 * Runs the card table from empty to burnt: Btn_SetCard lays cards, Btn_ExchangeCard swaps laid
 * ones, Test decides whether the order is right, and Btn_FireCard burns the solved set. The steps
 * are gated by m_laid, m_solved and m_burnt, which are set here and not cleared again. Changes to
 * the cards are copied to the table panel when there is one, so both views agree.
 */
#include "game/levels/level07/Pop7_CardTable.h"

#include <algorithm>
#include <utility>

#include "engine/scene/IfAlive.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/framework/SwapPuzzle.h"
#include "game/levels/level07/Level07Items.h"
#include "game/levels/level07/Mission7.h"
#include "game/levels/level07/Panel7_Table.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

// Each card from the bag fills two places.
struct Laying {
    const std::string* item;
    int places[2];
};
// The six places are each named once, so laying all three items fills the table. Card1 brings the
// starting values at places 0 and 3, which are 1 and 5.
const Laying kLayings[] = {{&level07::kCard1, {0, 3}}, {&level07::kCard2, {1, 5}}, {&level07::kCard3, {2, 4}}};

}  // namespace

std::string Pop7_CardTable::DataFault() const {
    if (std::string fault = SwapPuzzle::KeyFault(m_myKey, m_key); !fault.empty()) return fault;
    if (std::string fault = SwapPuzzle::PictureFault(m_CardImages, m_myKey); !fault.empty())
        return "its cards do not show their values: " + fault;
    // The panel is optional here, and a place with either image unset is passed over. A panel
    // image that is set but has no sprite counts as a fault.
    if (const Panel7_Table* panel = m_PanelTable.Get())
        for (std::size_t i = 0; i < m_CardImages.size(); ++i) {
            const tr::Image* mine = m_CardImages[i].Get();
            const tr::Image* mirror = panel->m_CardImages[i].Get();
            if (mine && mirror && (!mirror->GetSprite() || mirror->GetSprite()->path != mine->GetSprite()->path))
                return "the table view's card " + std::to_string(i) + " does not show the card of place " + std::to_string(i);
        }
    return {};
}

void Pop7_CardTable::Start() {
    // With the starting flags this turns off every card and the fire; Btn_SetCard and Test make
    // them touchable later.
    for (std::size_t i = 0; i < m_CardImages.size(); ++i)
        if (tr::Image* card = m_CardImages[i].Get()) card->SetClickable(m_laid[i] && !m_solved);
    if (tr::Image* fire = m_FireImage.Get()) fire->SetClickable(m_solved && !m_burnt);
}

bool Pop7_CardTable::AllLaid() const {
    return std::all_of(m_laid.begin(), m_laid.end(), [](bool laid) { return laid; });
}

void Pop7_CardTable::Btn_SetCard() {
    Mission7* mission = m_Mission.Get();
    if (m_solved || !mission || !mission->m_Bag) return;  // nothing more is laid on a solved table
    const Laying* laying = nullptr;
    // The first selected item in table order wins, so Card1 goes before Card2 and Card2 before
    // Card3.
    for (const Laying& l : kLayings)
        if (mission->m_Bag->IsSelect(*l.item)) {
            laying = &l;
            break;
        }
    if (!laying || m_laid[laying->places[0]] || m_laid[laying->places[1]]) return;
    // Both images are checked before UseItem, so a missing one does not cost the player the card.
    if (!HasSceneData(*this, "Btn_SetCard", {{"m_CardImages", bool(m_CardImages[laying->places[0]]) && bool(m_CardImages[laying->places[1]])}}))
        return;
    mission->m_Bag->UseItem(true);
    Panel7_Table* panel = m_PanelTable.Get();
    for (int place : laying->places) {
        m_laid[place] = true;
        Extension::ShowImage(m_CardImages[place].Get(), true);
        if (panel) Extension::Visiable(panel->m_CardImages[place].Get());
    }
    // Laid cards can be swapped before the rest are down, so the wanted order may already stand
    // when the last pair is laid. Without this call the player would have to make another swap to
    // solve it.
    Test();  // the last card may complete an order already swapped into place
}

void Pop7_CardTable::Btn_ExchangeCard(int index) {
    if (m_solved) return;
    // Only laid places get through, so a swap is between two laid cards and m_laid needs no
    // change. The range test comes first because index is used to look up m_laid.
    if (index < 0 || index >= static_cast<int>(m_laid.size()) || !m_laid[index]) return;
    Panel7_Table* panel = m_PanelTable.Get();
    // Copies the sprites of both places from the close-up to the panel, so the panel follows the
    // swap without keeping values of its own.
    auto mirror = [this, panel](int a, int b) {
        if (!panel) return;
        for (int place : {a, b})
            if (tr::Image* shown = panel->m_CardImages[place].Get()) shown->SetSprite(m_CardImages[place]->GetSprite());
    };
    if (SwapPuzzle::Touch("Pop7_CardTable", m_CardImages, m_myKey, m_selectCard, index, mirror) == SwapPuzzle::Step::Swapped) Test();
}

void Pop7_CardTable::Test() {
    // The right order alone is not enough while a place is empty. The starting values read as
    // 124567, and m_key has to be written in the same way, one digit for each place from 0 to 5.
    if (m_solved || !AllLaid() || SwapPuzzle::Code(m_myKey) != m_key) return;
    m_solved = true;
    SwapPuzzle::Lock(m_CardImages, m_selectCard);
    if (tr::Image* fire = m_FireImage.Get()) fire->SetClickable(true);
}

void Pop7_CardTable::Btn_FireCard() {
    Mission7* mission = m_Mission.Get();
    if (!m_solved || m_burnt || !mission || !mission->m_Bag || !mission->m_Bag->IsSelect(level07::kCandle)) return;
    if (!HasSceneData(*this, "Btn_FireCard", {{"m_FireImage", bool(m_FireImage)}, {"m_RouteImage", bool(m_RouteImage)}})) return;
    // Set before the flames start, so another touch during the animation cannot spend the candle
    // twice.
    m_burnt = true;
    mission->m_Bag->UseItem(true);
    Panel7_Table* panel = m_PanelTable.Get();
    for (std::size_t i = 0; i < m_CardImages.size(); ++i) {
        Extension::HideImage(m_CardImages[i].Get(), false);
        if (panel) Extension::InVisiable(panel->m_CardImages[i].Get());
    }
    // The flames flare up, die down, and leave the route scorched where the cards lay.
    Extension::ShowImage(m_FireImage.Get(), false).OnComplete(tr::IfAlive(this, [](Pop7_CardTable& p) {
        Extension::HideImage(p.m_FireImage.Get(), false);
        Extension::ShowImage(p.m_RouteImage.Get());
    }));
    // The panel gets its burnt mark at once, without waiting for the close-up's flames.
    if (panel) Extension::Visiable(panel->m_FireImage.Get());
}

}  // namespace game
