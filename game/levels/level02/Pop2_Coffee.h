#pragma once
// The stove close-up: a cup of coffee still steaming on the hob.
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission2;

class Pop2_Coffee : public PopBase {
public:
    void Btn_GetCoffee();

    tr::Ref<tr::Image> m_CoffeeImage;
    tr::SpritePtr m_CoffeeSprite;
    tr::Ref<Mission2> m_Mission;
};

}  // namespace game
