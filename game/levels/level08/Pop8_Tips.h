#pragma once
// The pile of notes on the chart room's wall: the note touched comes to the top of the pile.
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class SceneObject;
}

namespace game {

class Pop8_Tips : public PopBase {
public:
    void Btn_TipClick(int index);

    std::vector<tr::Ref<tr::SceneObject>> m_TipTrans;
};

}  // namespace game
