#pragma once
// A picture the player rubs away (eraser) or paints in (draw) with a finger. The raw image keeps
// the picture; what the player sees is a drawing texture of the same size, handed to its material
// as "_RendTex". A release measures how much is left and calls Complete past the threshold.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace tr {
class Canvas;
class RawImage;
class SceneObject;
class Texture;
}  // namespace tr

namespace game {

class UIDETB : public tr::Component, public tr::IPointerDownHandler, public tr::IPointerUpHandler {
public:
    enum class DrawShape { Diamond = 0, Circle = 1 };
    enum class DrawType { Eraser = 0, Draw = 1 };
    using DrawShapeDelegate = void (UIDETB::*)(tr::Vec2 local);
    using DrawTypeDelegate = void (UIDETB::*)(int& x, int& y);

    /// Sets up the drawing texture; runs once, later calls return at once.
    void InitTex();
    /// The completion hook; the base does nothing. Called at every release past the threshold.
    virtual void Complete() {}
    /// Press: one dab of the configured shape where the finger is, then follows it every frame.
    void OnPointerDown(const tr::PointerEvent& e) override;
    /// Release: stops following and measures the coverage.
    void OnPointerUp(const tr::PointerEvent& e) override;

    const std::shared_ptr<tr::Texture>& NowTex() const { return m_nowTex; }
    const std::shared_ptr<tr::Texture>& RegionTex() const { return m_regionTex; }
    float MaxAlpha() const { return m_maxAlpha; }
    /// Share of the picture's alpha that the drawing texture holds (1: all of it).
    float Coverage() const;

    // Scene data.
    DrawShape m_DrawShape = DrawShape::Diamond;
    DrawType m_DrawType = DrawType::Eraser;
    int m_BrushScale = 40;
    float m_CompleteRate = 0.99f;

protected:
    void Start() override;
    void Update(float dt) override;
    /// The press without the conditions a subclass adds.
    void BasePress();

private:
    bool PointerLocal(tr::Vec2& local) const;
    void Dab(tr::Vec2 local, bool circle);
    void DrawCircle(tr::Vec2 local);
    void DrawDiamond(tr::Vec2 local);
    void Draw(int& x, int& y);
    void Eraser(int& x, int& y);

    tr::Ref<tr::RawImage> m_rawImage;
    std::shared_ptr<tr::Texture> m_nowTex, m_regionTex;
    tr::Ref<tr::SceneObject> m_trans;
    tr::Ref<tr::Canvas> m_canvas;
    bool m_isEnter = false;
    int m_radius = 0;
    int m_sqrtRadius = 0;
    float m_maxAlpha = 0;
    tr::Vec2 m_Ratio{1, 1};
    tr::Vec2 m_texSizeHlaf;
    tr::Vec2 m_startPos, m_endPos;
    bool m_isInitedTex = false;
    bool m_pressedThisFrame = false;
    DrawShapeDelegate m_DrawShapeMethod = &UIDETB::DrawDiamond;
    DrawTypeDelegate m_DrawTypeMethod = &UIDETB::Eraser;
};

}  // namespace game
