#include "game/levels/level10/Panel10_Drink.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/shell/Extension.h"

namespace game {

namespace {

constexpr tr::Color kPicked{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Panel10_Drink::Start() {
    for (int i = 0; i < kBottles; ++i)
        if (tr::Image* place = m_DrinkImages[i].Get()) place->SetSprite(m_DrinkSprites[m_mykey[i]]);
}

void Panel10_Drink::Btn_Chage(int index) {
    if (index < 0 || index >= kBottles)
        return tr::Log::Error("Panel10_Drink.Btn_Chage: there is no bottle place " + std::to_string(index));
    if (m_sorted) return;
    tr::Image* place = m_DrinkImages[index].Get();
    if (!place) return;
    if (m_lastSelect < 0) {
        place->SetColor(kPicked);
        m_lastSelect = index;
        return;
    }
    tr::Image* first = m_DrinkImages[m_lastSelect].Get();
    std::swap(m_mykey[m_lastSelect], m_mykey[index]);  // the same place twice only puts it back
    if (first) {
        first->SetSprite(m_DrinkSprites[m_mykey[m_lastSelect]]);
        first->SetColor(tr::Color::White());
    }
    place->SetSprite(m_DrinkSprites[m_mykey[index]]);
    place->SetColor(tr::Color::White());
    m_lastSelect = -1;

    if (!std::is_sorted(m_mykey.begin(), m_mykey.end())) return;
    m_sorted = true;
    for (const auto& ref : m_DrinkImages)
        if (tr::Image* bottle = ref.Get()) bottle->SetClickable(false);
    Extension::ShowImage(m_CodeImage.Get());
}

}  // namespace game
