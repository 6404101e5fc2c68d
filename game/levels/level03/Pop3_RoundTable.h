#pragma once
// The round table close up: the light set on it shows what is carved in its top.
#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
}

namespace game {

class Mission3;

class Pop3_RoundTable : public PopBase {
public:
    void Btn_SetLight();

    tr::Ref<tr::Image> m_LightImage;
    tr::Ref<Mission3> m_Mission;
};

}  // namespace game
