/*
 * Connects the wheel and keypad pieces to whichever lock contains them. Touches climb the parents
 * through FindCodeInput and reach the lock as TouchWheel or PressKey, so a piece needs no
 * reference to its lock. WheelStrip goes the other way: at Start it asks the lock for its
 * WheelState, then labels and places itself.
 */
#include "game/framework/CodePieces.h"

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/framework/CodeWheel.h"
#include "game/shell/SoundManager.h"

namespace game {

// The search begins at the object itself, so a lock component on the same object counts; the piece
// name is used only in the error text.
ICodeInput* FindCodeInput(const tr::SceneObject& from, const char* piece) {
    for (const tr::SceneObject* o = &from; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i)
            if (auto* input = dynamic_cast<ICodeInput*>(o->ComponentAt(i))) return input;
    tr::Log::Error(std::string(piece) + " \"" + from.Name() + "\" is not inside a lock");
    return nullptr;
}

void CodeWheelTouch::OnPointerClick(const tr::PointerEvent&) {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    if (ICodeInput* lock = FindCodeInput(Owner(), "wheel")) lock->TouchWheel(Owner());
}

void WheelStrip::Start() {
    ICodeInput* lock = FindCodeInput(Owner(), "wheel strip");
    WheelState wheel;
    if (!lock || !lock->DescribeWheel(Owner(), wheel))
        return tr::Log::Error("wheel strip \"" + Owner().Name() + "\" is not among its lock's strips");
    std::size_t cells = 0;
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        tr::Text* label = Owner().Child(i)->GetComponent<tr::Text>();
        // Children without a text are skipped and use up no symbol; cells left over after the last
        // symbol are blanked.
        if (!label) continue;
        label->SetText(wheel.symbols && cells < wheel.symbols->size() ? (*wheel.symbols)[cells] : std::string());
        ++cells;
    }
    if (wheel.symbols && wheel.symbols->size() > cells)
        tr::Log::Error("wheel strip \"" + Owner().Name() + "\" has " + std::to_string(cells) + " cells for " +
                       std::to_string(wheel.symbols->size()) + " symbols");
    // The strip holds a fixed column of cells; its pivot is set so that the height a position asks
    // for centres that position's cell in the window, whatever the number of positions.
    tr::RectTransform& layout = Owner().Layout();
    const float height = layout.Size().y;
    // With itemSpace 60, 10 positions and height 1320 the pivot is 60 * 11 / 1320 = 0.5. At
    // position 0 the strip stands at y 600, so its bottom edge lies at 600 - 660 = -60 and the
    // lowest cell, 120 high, is centred on 0. A zero height would divide by zero, so the pivot is
    // then left alone.
    if (height > 0 && wheel.positions > 0) layout.pivot.y = wheel.itemSpace * static_cast<float>(wheel.positions + 1) / height;
    layout.anchoredPosition.y = WheelStripY(wheel.itemSpace, wheel.positions, wheel.position);
}

void KeypadKey::OnPointerClick(const tr::PointerEvent&) {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonEffect();
    if (m_Key.empty()) return tr::Log::Error("key \"" + Owner().Name() + "\" has no symbol");
    if (ICodeInput* lock = FindCodeInput(Owner(), "key")) lock->PressKey(m_Key);
}

}  // namespace game
