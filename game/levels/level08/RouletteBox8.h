#pragma once
// The dial on the round table's box: the right number closes the dial's close-up and leaves the
// box standing open on its clue card, at the table and in the room.
#include "engine/scene/Object.h"
#include "game/framework/RouletteBase.h"

namespace game {

class PopBase;
class Panel8_RoundTable;

class RouletteBox8 : public RouletteBase {
public:
    tr::Ref<PopBase> m_PopBase;
    tr::Ref<Panel8_RoundTable> m_PanelRoundTable;

protected:
    void Success() override;
};

}  // namespace game
