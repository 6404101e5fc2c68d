#pragma once
// The cupboard on the gun deck: a brass cover hides a lock of four pins in slotted tracks. The
// needle pushes a pin up one notch at a time (from the top notch back to the bottom); with all four
// at their heights the cupboard opens on the gun.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/framework/PopBase.h"

namespace tr {
class Image;
class SceneObject;
}  // namespace tr

namespace game {

class Mission5;

class Pop5_CupBoardLock : public PopBase {
public:
    static constexpr int kPins = 4;

    void Btn_CoverClick();
    void Btn_ItemClick(int index);
    /// The notch table must not be empty, the opening code must name one notch per pin, and each
    /// pin's button must push its own pin.
    std::string DataFault() const override;

    /// The notch each pin stands at, left to right.
    const std::array<int, kPins>& Setting() const { return m_MyKey; }
    bool Opened() const { return m_opened; }

    tr::Ref<tr::Image> m_CoverImage, m_OpenImage, m_GunImage, m_LockTrigger;
    /// The cupboard as the room shows it, standing open.
    tr::Ref<tr::Image> m_RoomOpenImage;
    std::array<tr::Ref<tr::SceneObject>, kPins> m_LockTrans;
    std::vector<float> m_Pos;
    std::string m_CorrectKey;
    tr::Ref<Mission5> m_Mission;

private:
    void Open_Lock();

    std::array<int, kPins> m_MyKey{0, 0, 0, 0};
    bool m_opened = false;
};

}  // namespace game
