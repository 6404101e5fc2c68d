#pragma once
// The torn painting: the cook's paint fills in the missing corner, and with it the ship's number.
#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Pop2_Paint : public PopBase {
public:
    void Btn_PaintClick();

    tr::Ref<tr::Image> m_PaintPartImage;
    tr::Ref<Mission2> m_Mission;
};

}  // namespace game
