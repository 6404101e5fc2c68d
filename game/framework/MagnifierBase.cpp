/*
 * First run checks the scene data and turns the sizes of the picture and the window into limits
 * for the base class's drag. Each drag step then lets the base move the lens and places the window
 * and the picture from the lens' new position. Both steps measure from the lens' starting
 * position, stored at first run.
 */
#include "game/framework/MagnifierBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool MagnifierBase::FirstRun() {
    if (!DragBase::FirstRun()) return false;
    const std::string who = "MagnifierBase \"" + Owner().Path() + "\": ";
    tr::SceneObject* window = m_MaskTrans.Get();
    tr::SceneObject* big = m_BigPicTrans.Get();
    const char* fault = !window || !big                            ? "needs its viewing window and its enlarged picture"
                        : m_PixelRate.x == 0 || m_PixelRate.y == 0 ? "the magnification must not be zero on either axis"
                                                                   : nullptr;
    if (fault) {
        tr::Log::Error(who + fault);
        return false;
    }
    m_MagnifierRegionPos = Owner().Layout().anchoredPosition;
    // Half the size difference is how far the picture may slide before its edge meets the
    // window's. With a picture 600 wide, a window 200 wide and a magnification of 2, that is 200,
    // so the lens may travel 200 / 2 = 100 to either side.
    tr::Vec2 half = (big->Layout().Size() - window->Layout().Size()) * 0.5f;
    if (half.x < 0 || half.y < 0) {
        tr::Log::Error(who + "the enlarged picture is smaller than the window; the lens stays put on that axis");
        half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
    }
    // A negative magnification mirrors the lens: its limits swap sides.
    tr::Vec2 a = m_MagnifierRegionPos + tr::Vec2{half.x / m_PixelRate.x, half.y / m_PixelRate.y};
    tr::Vec2 b = m_MagnifierRegionPos - tr::Vec2{half.x / m_PixelRate.x, half.y / m_PixelRate.y};
    m_Max = {std::max(a.x, b.x), std::max(a.y, b.y)};
    m_Min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    return true;
}

void MagnifierBase::DragMove(const tr::PointerEvent& e) {
    tr::SceneObject* window = m_MaskTrans.Get();
    tr::SceneObject* big = m_BigPicTrans.Get();
    if (!window || !big) return;  // destroyed since first run
    // The base moves the lens first; the position read below must be the new one, or window and
    // picture would trail by one event.
    DragBase::DragMove(e);
    tr::Vec2 lens = Owner().Layout().anchoredPosition;
    window->Layout().anchoredPosition = lens;
    big->Layout().anchoredPosition = {m_PixelRate.x * (m_MagnifierRegionPos.x - lens.x),
                                      m_PixelRate.y * (m_MagnifierRegionPos.y - lens.y)};
}

}  // namespace game
