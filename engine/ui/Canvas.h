#pragma once
// The drawing surface: the root of the screen-space interface, sized to the reference resolution,
// with the camera that converts screen points for everything below it.
#include "engine/scene/Component.h"
#include "engine/ui/Camera.h"

namespace tr {

class Canvas : public Component {
public:
    Vec2 m_ReferenceResolution{1920, 1080};

    /// The camera for the current screen size.
    Camera GetCamera() const;

    /// Screen size the frame loop reports each frame (all canvases share the screen).
    static void SetScreenSize(Vec2 size);
    static Vec2 ScreenSize();
    /// Camera of the screen for the reference resolution (for code without a canvas at hand).
    static Camera MainCamera();

protected:
    void OnCreate() override;
};

}  // namespace tr
