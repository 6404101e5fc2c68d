#pragma once
// The card table close-up: the three cards from the bag are laid two places each, swapped into
// the order the book shows, then burnt with the candle; the fire leaves the door's route scorched
// into the baize. The table view beside it shows the same cards in the same order.
#include <array>
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7;
class Panel7_Table;

class Pop7_CardTable : public PopBase {
public:
    /// Lays the selected card (Card1, else Card2, else Card3) on its two places.
    void Btn_SetCard();
    /// A touch on the laid card at place `index`: the first chooses it, the second swaps the two.
    void Btn_ExchangeCard(int index);
    /// The candle on the sorted cards: they burn and the route shows.
    void Btn_FireCard();

    /// The wanted order must be a rearrangement of the starting cards, and the pictures must match them.
    std::string DataFault() const override;
    const std::array<int, 6>& Values() const { return m_myKey; }
    bool Solved() const { return m_solved; }
    bool Burnt() const { return m_burnt; }

    std::array<tr::Ref<tr::Image>, 6> m_CardImages;
    tr::Ref<tr::Image> m_FireImage;
    /// The route the fire leaves on the baize; starts transparent.
    tr::Ref<tr::Image> m_RouteImage;
    /// The wanted order: the card values as digits, place by place.
    std::string m_key;
    tr::Ref<Mission7> m_Mission;
    tr::Ref<Panel7_Table> m_PanelTable;

protected:
    /// Places without a card and the fire take no touch, whatever the scene says.
    void Start() override;

private:
    // Solved only with all six places laid and in the wanted order.
    void Test();
    bool AllLaid() const;

    std::array<int, 6> m_myKey{1, 2, 4, 5, 6, 7};
    int m_selectCard = -1;
    std::array<bool, 6> m_laid{};
    bool m_solved = false;
    bool m_burnt = false;
};

}  // namespace game
