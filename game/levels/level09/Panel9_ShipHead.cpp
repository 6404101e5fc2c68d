/*
 * Runs a sliding puzzle on nine cells, where m_myKey[c] is the gem on cell c and 0 is the gap.
 * Start places the gems from that list, and Btn_SignMove swaps a gem with the gap, updating the
 * list first and then the picture. Once the list reads like m_key, Solved replaces the board with
 * the knife.
 */
#include "game/levels/level09/Panel9_ShipHead.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/levels/level09/Level09Items.h"
#include "game/levels/level09/Mission9.h"
#include "game/shell/Extension.h"
#include "game/shell/SoundManager.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {
constexpr int kCells = 9;
// The outer cells in walking order; closeness depends on the place in this list, not on the
// number. Cells 5 and 8 are neighbours at places 4 and 5, while 5 and 6 are not.
constexpr std::array<int, 8> kRing{1, 2, 3, 4, 5, 8, 7, 6};
const tr::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const tr::Color kWhite{1, 1, 1, 1};
}  // namespace

bool Panel9_ShipHead::Neighbours(int a, int b) {
    if (a == b || a < 0 || b < 0 || a >= kCells || b >= kCells) return false;
    // With the centre involved, the sum is simply the other cell's number, so only the pair 0 and
    // 5 is refused.
    if (a == 0 || b == 0) return a + b != 5;
    int ia = static_cast<int>(std::find(kRing.begin(), kRing.end(), a) - kRing.begin());
    int ib = static_cast<int>(std::find(kRing.begin(), kRing.end(), b) - kRing.begin());
    int d = std::abs(ia - ib);
    // A distance of 7 closes the ring between cell 1 at place 0 and cell 6 at place 7.
    return d == 1 || d == 7;
}

std::string Panel9_ShipHead::DataFault() const {
    if (m_SignImages.size() != kCells || m_GemImages.size() != kCells) return "needs 9 signs and 9 gems";
    std::vector<int> sorted = m_myKey;
    std::sort(sorted.begin(), sorted.end());
    // A doubled 3 with no 4 sorts to 0 1 2 3 3 and fails at i = 4. The size is tested first, so a
    // short list is not read past its end.
    for (int i = 0; i < kCells; ++i)
        if (static_cast<int>(sorted.size()) != kCells || sorted[i] != i)
            return "m_myKey must hold each of the gems 0 to 8 once";
    return {};
}

void Panel9_ShipHead::Start() {
    // Missing images still add a null entry, which keeps the indices equal to cells and gems.
    for (const auto& s : m_SignImages) m_SignTrans.push_back(s.Get() ? &s.Get()->Owner() : nullptr);
    for (const auto& g : m_GemImages) m_GemTrans.push_back(g.Get() ? &g.Get()->Owner() : nullptr);
    for (std::size_t i = 1; i < m_SignImages.size(); ++i)
        if (tr::Image* s = m_SignImages[i].Get()) s->SetColor(kGrey);
    if (!DataFault().empty()) return tr::Log::Error("Panel9_ShipHead: " + DataFault());
    for (int c = 0; c < kCells; ++c) {
        tr::SceneObject* gem = m_GemTrans[m_myKey[c]];
        if (gem && m_SignTrans[c]) gem->Layout().anchoredPosition = m_SignTrans[c]->Layout().anchoredPosition;
    }
}

void Panel9_ShipHead::Btn_SignMove(int cell) {
    if (m_solved || m_myKey.size() != kCells || m_GemTrans.size() != kCells) return;
    if (cell < 0 || cell >= kCells) return tr::Log::Error("Panel9_ShipHead: no sign " + std::to_string(cell));
    int gem = m_myKey[cell];
    // Without a 0 this gives 9, which Neighbours refuses.
    int gap = static_cast<int>(std::find(m_myKey.begin(), m_myKey.end(), 0) - m_myKey.begin());
    if (gem == 0 || !Neighbours(cell, gap)) return;
    m_myKey[gap] = gem;
    m_myKey[cell] = 0;
    if (tr::SceneObject* g = m_GemTrans[gem]; g && m_SignTrans[gap]) {
        // Finishes the gem's previous slide first, so two moves don't pull at it together.
        tr::tween::CompleteAll(*g);
        tr::tween::MoveAnchored(*g, m_SignTrans[gap]->Layout().anchoredPosition, 0.1f);
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_slide");
    // Gem 3 landing on cell 3 whitens sign 3, and leaving it greys that sign again. Only a gem
    // coming home can complete the board, so other moves skip the comparison.
    bool home = gap == gem;
    if (tr::Image* s = m_SignImages[gem].Get()) s->SetColor(home ? kWhite : kGrey);
    if (!home) return;
    std::string board;
    for (int g : m_myKey) board += std::to_string(g);
    if (board == m_key) Solved();
}

void Panel9_ShipHead::Solved() {
    m_solved = true;
    for (const auto& s : m_SignImages) Extension::HideImage(s.Get(), false);
    for (const auto& g : m_GemImages) Extension::HideImage(g.Get());
    Extension::ShowImage(m_KnifeBgImage.Get());
    Extension::ShowImage(m_KnifeImage.Get(), true);
    if (Mission9* mission = m_Mission.Get()) Extension::Visiable(mission->m_ShipBrokenImage.Get());
    if (SoundManager::Instance) SoundManager::Instance->PlayEffect("level09_open");
}

void Panel9_ShipHead::Btn_GetKnife() {
    Mission9* mission = m_Mission.Get();
    if (!mission || !mission->m_Bag) return;
    Extension::HideImage(m_KnifeImage.Get(), false);
    mission->m_Bag->GetItem(std::make_shared<ItemInfo>(level09::kKnife, m_KnifeSprite, ItemType::Normal, nullptr));
}

}  // namespace game
