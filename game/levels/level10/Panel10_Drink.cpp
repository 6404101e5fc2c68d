/*
 * Keeps a row of bottle pictures in step with the number order in m_mykey, and shows the code
 * picture once swaps have sorted it.
 */
#include "game/levels/level10/Panel10_Drink.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/framework/SwapPuzzle.h"
#include "game/shell/Extension.h"

namespace game {

void Panel10_Drink::Start() {
    for (int i = 0; i < kBottles; ++i)
        if (tr::Image* place = m_DrinkImages[i].Get()) place->SetSprite(m_DrinkSprites[m_mykey[i]]);
}

void Panel10_Drink::Btn_Chage(int index) {
    if (m_sorted) return;
    if (SwapPuzzle::Touch("Panel10_Drink.Btn_Chage", m_DrinkImages, m_mykey, m_lastSelect, index) !=
        SwapPuzzle::Step::Swapped)
        return;
    // The order starts as 3, 0, 4, 6 and so on, and passes only as 0 to 9, when place i holds
    // bottle i.
    if (!std::is_sorted(m_mykey.begin(), m_mykey.end())) return;
    m_sorted = true;
    SwapPuzzle::Lock(m_DrinkImages, m_lastSelect);
    Extension::ShowImage(m_CodeImage.Get());
}

}  // namespace game
