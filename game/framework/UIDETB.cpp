/*
 * Lets a finger paint in or wipe out a picture by writing pixels into a second texture that the
 * material shows. Start picks the brush and pixel methods through member pointers, and InitTex
 * builds the texture and sums the picture's alpha. A press lays a dab, Update lays more while
 * m_isEnter holds, and a release weighs the drawing texture's alpha against that sum to decide on
 * Complete.
 */
#include "game/framework/UIDETB.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"

namespace game {

void UIDETB::Start() {
    // Integer half: a scale of 40 gives radius 20, and m_sqrtRadius holds its square, 400.
    m_radius = m_BrushScale / 2;
    m_sqrtRadius = m_radius * m_radius;
    m_trans = &Owner();
    tr::SceneObject* overlay = GetScene() ? GetScene()->Find("UIRoot") : nullptr;
    m_canvas = overlay ? overlay->GetComponent<tr::Canvas>() : nullptr;
    m_DrawShapeMethod = m_DrawShape == DrawShape::Circle ? &UIDETB::DrawCircle : &UIDETB::DrawDiamond;
    m_DrawTypeMethod = m_DrawType == DrawType::Draw ? &UIDETB::Draw : &UIDETB::Eraser;
    // Has to run before the ratio is worked out below, which needs m_regionTex.
    InitTex();
    tr::Vec2 pivot = Owner().Layout().pivot;
    if (pivot.x != 0.5f || pivot.y != 0.5f)
        tr::Log::Error("UIDETB \"" + Owner().Name() + "\": the rectangle's pivot must be its centre, or the brush lands beside the finger");
    if (m_regionTex) {
        tr::Vec2 size = Owner().Layout().Size();
        // The ratio is texture pixels per layout unit: a picture 512 wide in a rectangle 256 wide
        // gives 2. An empty rectangle keeps the ratio at 1, which avoids a division by zero.
        if (size.x > 0 && size.y > 0)
            m_Ratio = {static_cast<float>(m_regionTex->Width()) / size.x, static_cast<float>(m_regionTex->Height()) / size.y};
    }
}

void UIDETB::InitTex() {
    // The flag is set only at the very end, so a call that found no picture can be repeated.
    if (m_isInitedTex) return;
    m_rawImage = Owner().GetComponent<tr::RawImage>();
    m_regionTex = m_rawImage ? m_rawImage->GetTexture() : nullptr;
    if (!m_regionTex || !m_regionTex->HasPixels())
        return tr::Log::Error("UIDETB \"" + Owner().Name() + "\": the raw image has no picture to scratch");
    const int w = m_regionTex->Width(), h = m_regionTex->Height();
    m_texSizeHlaf = {static_cast<float>(w / 2), static_cast<float>(h / 2)};
    m_nowTex = std::make_shared<tr::Texture>(w, h);
    m_nowTex->keepPixels = true;  // the brush keeps writing into it
    m_regionTex->keepPixels = true;

    // The drawing texture starts as the opposite of the brush: a copy for an eraser, clear for drawing.
    const std::vector<tr::Rgba8>& picture = m_regionTex->TopDownPixels();
    // Summed in double, since a float would lose small steps over a large picture. Coverage
    // divides by this total.
    double alpha = 0;
    for (const tr::Rgba8& p : picture) alpha += p.a;
    m_maxAlpha = static_cast<float>(alpha);
    if (m_DrawType == DrawType::Eraser) m_nowTex->MutableTopDownPixels() = picture;
    m_nowTex->MarkAllDirty();
    m_rawImage->GetMaterial().SetTexture(tr::RawImage::kRenderTexture, m_nowTex);
    m_isInitedTex = true;
}

// The picture's pixel, all four channels.
void UIDETB::Draw(int& x, int& y) { m_nowTex->SetPixel(x, y, m_regionTex->GetPixel(x, y)); }

void UIDETB::Eraser(int& x, int& y) { m_nowTex->SetPixel(x, y, {0, 0, 0, 0}); }

void UIDETB::Dab(tr::Vec2 local, bool circle) {
    if (!m_nowTex) return;
    // local counts from the rectangle's centre, the texture from its edge: 10 units at ratio 2 in
    // a texture 512 wide land at 10 * 2 + 256 = 276.
    const int cx = static_cast<int>(local.x * m_Ratio.x + m_texSizeHlaf.x);
    const int cy = static_cast<int>(local.y * m_Ratio.y + m_texSizeHlaf.y);
    const int w = m_nowTex->Width(), h = m_nowTex->Height();
    for (int dx = -m_radius; dx <= m_radius; ++dx)
        for (int dy = -m_radius; dy <= m_radius; ++dy) {
            // With radius 20, offset (14, 14) gives 392 and is painted, while (15, 15) gives 450
            // and is skipped.
            if (circle && dx * dx + dy * dy > m_sqrtRadius) continue;
            int x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= w || y >= h) continue;  // clipped at the texture's edges
            (this->*m_DrawTypeMethod)(x, y);
        }
    // Only the changed rectangle goes to the renderer before the next draw; the material keeps
    // drawing this texture, so the player sees every dab as laid.
}

void UIDETB::DrawCircle(tr::Vec2 local) { Dab(local, true); }

// Without the circle test the brush fills its whole square.
void UIDETB::DrawDiamond(tr::Vec2 local) { Dab(local, false); }

bool UIDETB::PointerLocal(tr::Vec2& local) const {
    tr::EventSystem* events = tr::EventSystem::Current();
    tr::SceneObject* trans = m_trans.Get();
    if (!events || !trans) return false;
    tr::Camera camera = m_canvas ? m_canvas->GetCamera() : tr::Canvas::MainCamera();
    return tr::ScreenPointToLocalPoint(trans->Layout(), events->Pointer().position, camera, local);
}

void UIDETB::BasePress() {
    if (PointerLocal(m_startPos)) (this->*m_DrawShapeMethod)(m_startPos);
    m_isEnter = true;
    m_pressedThisFrame = true;
}

void UIDETB::OnPointerDown(const tr::PointerEvent&) { BasePress(); }

void UIDETB::Update(float) {
    if (!m_isEnter) return;
    // The press already laid its dab here; squares over it would hide a round press dab.
    if (std::exchange(m_pressedThisFrame, false)) return;
    if (PointerLocal(m_endPos)) {
        DrawDiamond(m_endPos);
        // The dab at the midpoint halves the gap that a fast move leaves between two frames.
        DrawDiamond((m_startPos + m_endPos) * 0.5f);
    }
    m_startPos = m_endPos;
}

float UIDETB::Coverage() const {
    if (!m_nowTex || m_maxAlpha <= 0) return 0;
    double sum = 0;
    for (const tr::Rgba8& p : m_nowTex->TopDownPixels()) sum += p.a;
    return static_cast<float>(sum / m_maxAlpha);
}

void UIDETB::OnPointerUp(const tr::PointerEvent&) {
    m_isEnter = false;
    // Coverage returns 0 in this case, which an eraser with a rate below 1 would take for a
    // finished picture.
    if (m_maxAlpha <= 0) return;  // a picture without alpha never completes
    float coverage = Coverage();
    // At a rate of 0.99, drawing needs more than 0.99 of the alpha, while erasing needs less than
    // about 0.01 left.
    if (m_DrawType == DrawType::Draw ? coverage > m_CompleteRate : coverage < 1 - m_CompleteRate) Complete();
}

}  // namespace game
