#pragma once
// A draggable lens over a picture: the viewing window travels with the lens and the enlarged
// picture inside it moves the other way, so the lens shows the enlarged detail under it. The lens'
// limits are worked out at first run so that the window never shows past the enlarged picture.
#include "game/framework/DragBase.h"

namespace game {

class MagnifierBase : public DragBase {
public:
    const tr::Vec2& RegionPos() const { return m_MagnifierRegionPos; }

    // Scene data.
    tr::Ref<tr::SceneObject> m_MaskTrans;    // the viewing window (a mask), beside the lens
    tr::Ref<tr::SceneObject> m_BigPicTrans;  // the enlarged picture, a child of the window
    tr::Vec2 m_PixelRate{1, 1};              // the magnification, per axis

protected:
    bool FirstRun() override;
    void DragMove(const tr::PointerEvent& e) override;

    tr::Vec2 m_MagnifierRegionPos{0, 0};
};

}  // namespace game
