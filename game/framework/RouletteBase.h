#pragma once
// A rotary dial lock: the player turns the dial and lets go; it springs back, and the angle reached
// picks a symbol (every 2 x m_angle degrees counter-clockwise) that fills the display's next place.
// The entry is tested after every symbol; a full display blinks red and clears. Sits on the dial's
// picture, which turns about its pivot, or above it (a copy of Prefabs/Common/Dial) with m_trigger
// naming the dial; only drags that start on the dial turn it, and a reset key inside calls Btn_Reset.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"
#include "game/framework/CodeWheel.h"
#include "game/framework/DragMotion.h"

namespace tr {
class Image;
class SceneObject;
class Text;
}  // namespace tr

namespace game {

class RouletteBase : public tr::Component,
                     public tr::IBeginDragHandler,
                     public tr::IDragHandler,
                     public tr::IEndDragHandler,
                     public ICodeInput {
public:
    /// Empties the display and makes the dial clickable again.
    void Btn_Reset();

    void OnBeginDrag(const tr::PointerEvent& e) override;
    void OnDrag(const tr::PointerEvent& e) override;
    void OnEndDrag(const tr::PointerEvent& e) override;
    /// The reset key of the dial piece.
    void PressKey(const std::string& key) override;

    /// The position (index into m_Nums) a release at `degrees` chooses; 0 and past the table enter nothing.
    int IndexAt(float degrees) const;
    /// What is wrong with the lock's scene data (places, symbol table, code), or empty when nothing is.
    std::string DataFault() const override;

    // Scene data.
    tr::Ref<tr::Image> m_ResetTrigger;
    std::vector<tr::Ref<tr::Text>> m_Texts;
    std::string m_CorrectKey;
    std::vector<std::string> m_Nums{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    tr::Ref<tr::Image> m_trigger;  // left empty: the picture on this object

    // Set when the dial first runs, and the lock's state.
    tr::Ref<tr::SceneObject> m_trans;
    int m_nowIndex = 0;
    float m_angle = 16;

protected:
    void Start() override;
    /// A turn cut off by the lock closing leaves the dial at rest, entering nothing.
    void OnDisable() override;
    /// The display reads the code (the reset button is already unclickable). The base does nothing.
    virtual void Success() {}

private:
    bool Broken() const { return !m_started || !m_fault.empty(); }
    void Enter(const std::string& symbol);
    void BlinkAndClear();

    bool m_started = false;
    bool m_dragging = false;  // this gesture began on the dial
    std::string m_fault;
    DragMotion m_motion;
};

}  // namespace game
