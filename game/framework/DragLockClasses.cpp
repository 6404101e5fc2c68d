// Prefab names, fields and handlers of the drag-driven locks: the joystick and the rotary dial.
#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameRegistry.h"
#include "game/framework/RockerBase.h"
#include "game/framework/RouletteBase.h"

namespace game {

// The quoted names are separate from the C++ names, so renaming a member here does not rename its
// field in the data. The lamp and the reset button are Required, while m_rockerImage is not,
// because leaving it empty has a meaning of its own. As an example of cell numbers, in a grid of 5
// columns row 2, column 3 is 2 * 5 + 3 = 13, so changing m_ColCount renumbers the cells below the
// top row and the code must be written anew.
void RegisterDragLockClasses(tr::ClassRegistry& registry) {
    registry.Class<RockerBase>("RockerBase")
        .Field("m_TipLightImage", &RockerBase::m_TipLightImage,
               "the lamp: turns green when the code is entered, blinks on a wrong one").Required()
        .Field("m_ResetTrigger", &RockerBase::m_ResetTrigger,
               "the reset button (bound to Btn_Reset); stops taking touches once solved").Required()
        .Field("m_RowCount", &RockerBase::m_RowCount, "rows of the grid")
        .Field("m_ColCount", &RockerBase::m_ColCount, "columns of the grid")
        .Field("m_OffsetDis", &RockerBase::m_OffsetDis, "distance between neighbouring cell centres, in layout units")
        .Field("m_DefaultRowIndex", &RockerBase::m_DefaultRowIndex, "home row, 0 at the top; the knob stands on its cell")
        .Field("m_DefaultColIndex", &RockerBase::m_DefaultColIndex, "home column, 0 at the left")
        .Field("m_CorrectKey", &RockerBase::m_CorrectKey,
               "the code: the numbers (row x columns + column) of the cells moved into, one after another")
        .Field("m_rockerImage", &RockerBase::m_rockerImage,
               "the knob, which only drags begun on it move; left empty: the picture on this object")
        .Handler("Btn_Reset", &RockerBase::Btn_Reset);
    // The display sets the length of an entry: four texts in m_Texts make a full entry four places
    // long. Entry 0 of m_Nums is the rest position, so a dial offering ten symbols needs eleven
    // entries, with the first symbol at index 1. The order of both lists matters, since one is
    // filled in sequence and the other follows the dial counter-clockwise.
    registry.Class<RouletteBase>("RouletteBase")
        .Field("m_ResetTrigger", &RouletteBase::m_ResetTrigger,
               "the reset button (bound to Btn_Reset); stops taking touches once solved").Required()
        .Field("m_Texts", &RouletteBase::m_Texts,
               "the places of the display, filled in order; their number is the length of a full entry").Required()
        .Field("m_CorrectKey", &RouletteBase::m_CorrectKey, "the code: symbols of the table, one after another")
        .Field("m_Nums", &RouletteBase::m_Nums,
               "the symbol of each dial position, counter-clockwise from rest; entry 0 is the rest position and enters nothing")
        .Field("m_trigger", &RouletteBase::m_trigger,
               "the dial, which turns about its pivot; left empty: the picture on this object")
        .Handler("Btn_Reset", &RouletteBase::Btn_Reset);
}

}  // namespace game
