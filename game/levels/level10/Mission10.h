#pragma once
// Level 10, the harbour tavern's back room: four candles lit in the right order with the lighter
// kindle the fireplace; the innkeeper lets Ada out once a full dish stands at the door.
#include <array>
#include <string>

#include "engine/scene/Object.h"
#include "game/framework/MissionBase.h"

namespace tr {
class Image;
}

namespace game {

class Panel10_Bar;
class Panel10_Door;
class Panel10_End;
class Panel10_FirePlace;

class Mission10 : public MissionBase {
public:
    static constexpr int kCandles = 4;
    using Candles = std::array<tr::Ref<tr::Image>, kCandles>;

    /// A candle touched: with the lighter it lights; the fourth of an attempt decides the order.
    void Btn_FireCandle(int index);
    /// The door: its panel while closed, the ending view once open.
    void Btn_OpenDoor();
    std::string DataFault() const override;
    /// Candles lit in the current attempt (4 once solved).
    int LitCount() const { return m_nowIndex; }
    bool CandlesSolved() const { return m_solved; }

    tr::Ref<tr::Image> m_VaseImage, m_VaseBrokenImage, m_VaseTipImage, m_BoxBrokenImage, m_DrinkBoxOpenImage;
    tr::Ref<tr::Image> m_DoorOpenImage, m_DishImage, m_ChickenImage, m_DrinkImage, m_PeanutImage;
    Candles m_LightImages, m_FireImages, m_DarkMaskImages, m_LighterImages, m_LightImages2, m_FireImages2;
    /// The fire in the room's hearth, shown once the candles have kindled it.
    tr::Ref<tr::Image> m_HearthFireImage;
    bool m_UseHammer = false;
    bool m_OpenDoor = false;
    /// The lighting order: each of the candle numbers 0 ... 3 once.
    std::string m_key;
    tr::Ref<Panel10_Bar> m_PanelBar;
    tr::Ref<Panel10_FirePlace> m_PanelFirePlace;
    tr::Ref<Panel10_Door> m_PanelDoor;
    tr::Ref<Panel10_End> m_PanelEnd;

private:
    void LightCandle(int c);
    void PutOutCandles();
    void KindleFire();
    // The candle lit at each step of this attempt; -1 not yet.
    std::array<int, kCandles> m_myKey{-1, -1, -1, -1};
    int m_nowIndex = 0;
    bool m_solved = false;
};

}  // namespace game
