#pragma once
// The cupboard: the key opens its doors on ten ship pictures; sorted by kind (one, two and three
// masts, left to right) they let the board below them fall away from the second card.
#include <array>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PanelBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission7;

class Panel7_Cupboard : public PanelBase {
public:
    void Btn_OpenCupboard();
    /// A touch on the ship at place `index`: the first chooses it, the second swaps the two.
    void Btn_ExchangeShip(int index);
    void Btn_GetCard();

    /// The ships' sprites must tell their starting kinds apart.
    std::string DataFault() const override;
    /// The kind of ship at each place.
    const std::array<int, 10>& Kinds() const { return m_myKey; }
    bool Solved() const { return m_solved; }

    std::array<tr::Ref<tr::Image>, 10> m_ShipImages;
    tr::Ref<tr::Image> m_CloseImage, m_KeyImage, m_ObstacleImage, m_CardImage;
    tr::SpritePtr m_CardSprite;
    tr::Ref<Mission7> m_Mission;

private:
    const std::string m_key = "0001112222";
    std::array<int, 10> m_myKey{2, 1, 0, 1, 0, 2, 2, 0, 2, 1};
    int m_selectShip = -1;
    bool m_isOpen = false;
    bool m_solved = false;
};

}  // namespace game
