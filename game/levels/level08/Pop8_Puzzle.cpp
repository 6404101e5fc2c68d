/*
 * Lays the missing piece into the chart, then lets the player turn its plates until their turns
 * match m_key. Btn_SetPuzzle makes the plates touchable, and Btn_RotatePlate makes them
 * untouchable again on a match. Each plate has a turn count in m_mykey and a rotation on screen;
 * DataFault checks that they start in agreement, and each touch moves both by one step.
 */
#include "game/levels/level08/Pop8_Puzzle.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/SceneData.h"
#include "game/levels/level08/Level08Items.h"
#include "game/levels/level08/Mission8.h"
#include "game/levels/level08/Panel8_RoundTable.h"
#include "game/shell/Extension.h"
#include "game/windows/Window_Bag.h"

namespace game {

namespace {

// Twelve steps of 30 degrees make the full 360, so changing one constant means changing the other.
constexpr int kTurns = 12;
constexpr float kStepDegrees = 30;

// An angle brought into 0 up to but excluding 360.
float WithinTurn(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

}  // namespace

std::string Pop8_Puzzle::DataFault() const {
    for (std::size_t i = 0; i < m_PlateImages.size(); ++i) {
        const tr::Image* plate = m_PlateImages[i].Get();
        if (!plate) return "plate " + std::to_string(i) + " (m_PlateImages) is missing";
        // Clockwise is negative: turn t stands t x 30 degrees clockwise of upright.
        const float laid = WithinTurn(plate->Owner().Layout().rotation);
        const float wanted = WithinTurn(-kStepDegrees * static_cast<float>(m_mykey[i]));
        float off = std::fabs(laid - wanted);
        // Takes the shorter way round the circle: 359.8 against 0 differs by 0.2 degrees, not
        // 359.8.
        off = std::min(off, 360.0f - off);
        if (off > 0.5f)
            return "plate " + std::to_string(i) + " is laid at rotation " + std::to_string(static_cast<int>(std::lround(plate->Owner().Layout().rotation))) +
                   ", but its starting turn " + std::to_string(m_mykey[i]) + " stands at " + std::to_string(static_cast<int>(wanted)) +
                   " (30 degrees clockwise per turn from upright)";
    }
    return {};
}

void Pop8_Puzzle::FillPlates() {
    for (std::size_t i = 0; i < m_PlateImages.size(); ++i)
        m_PlateTrans[i] = m_PlateImages[i] ? &m_PlateImages[i]->Owner() : nullptr;
}

void Pop8_Puzzle::Start() { FillPlates(); }

void Pop8_Puzzle::Btn_SetPuzzle() {
    Mission8* mission = m_Mission.Get();
    Window_Bag* bag = mission ? mission->m_Bag : nullptr;
    if (!bag || !bag->IsSelect(level08::kPuzzle)) return;
    // Checked before UseItem, because the board is used below without another test and the piece
    // should not be spent if it is missing.
    if (!HasSceneData(*this, "Btn_SetPuzzle", {{"m_PuzzleImage", bool(m_PuzzleImage)}})) return;
    bag->UseItem(true);
    tr::Image* board = m_PuzzleImage.Get();
    tr::tween::ColorTo(*board, {1, 1, 1, 1}, 1);
    board->SetClickable(false);
    if (m_PieceImage) Extension::ShowImage(m_PieceImage.Get());
    if (Panel8_RoundTable* table = m_PanelRoundTable.Get()) Extension::Visiable(table->m_PuzzleImage.Get());
    if (tr::Image* room = mission->m_PuzzleImage.Get()) room->SetColor({1, 1, 1, 1});
    for (const tr::Ref<tr::Image>& plate : m_PlateImages)
        if (tr::Image* p = plate.Get()) {
            tr::tween::ColorTo(*p, {1, 1, 1, 1}, 1);  // the plates take their colours with the board
            p->SetClickable(true);
        }
}

void Pop8_Puzzle::Btn_RotatePlate(int index) {
    if (index < 0 || index >= static_cast<int>(m_mykey.size()))
        return tr::Log::Error("Pop8_Puzzle \"" + Owner().Name() + "\": there is no plate " + std::to_string(index));
    // Fills the references again if this one is empty, for instance when a touch comes before
    // Start has run.
    if (!m_PlateTrans[index]) FillPlates();
    tr::SceneObject* plate = m_PlateTrans[index].Get();
    if (!plate) return tr::Log::Error("Pop8_Puzzle \"" + Owner().Name() + "\": plate " + std::to_string(index) + " is missing");
    // The count wraps from 11 to 0, while the rotation below simply takes one more step, so the
    // plate keeps turning clockwise.
    m_mykey[index] = (m_mykey[index] + 1) % kTurns;
    // Must come before the rotation is read. A plate caught at -100 on its way from -90 to -120
    // would otherwise be sent to -130 and stay out of line with its count.
    tr::tween::CompleteAll(*plate);  // a quick second touch first finishes the turn under way
    tr::tween::RotateTo(*plate, plate->Layout().rotation - kStepDegrees, 0.1f);

    std::string turns;
    // Turns are joined without a separator, and 10 and 11 take two digits: turns 3, 7 and 10 read
    // as 3710. m_key has to be written the same way.
    for (int t : m_mykey) turns += std::to_string(t);
    if (turns != m_key) return;
    for (const tr::Ref<tr::Image>& p : m_PlateImages)
        if (tr::Image* image = p.Get()) image->SetClickable(false);
}

}  // namespace game
