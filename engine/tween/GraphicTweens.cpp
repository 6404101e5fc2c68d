/*
 * Builds the tweens that drive a graphic's alpha or colour. Each factory resolves its target first
 * and returns an empty handle when that gives null, then passes Animate a value object, the
 * duration and the graphic itself. FadeAlpha and ColorTo write whole values through a getter and
 * setter, while BlendColorTo uses a value that writes only differences.
 */
#include "engine/tween/GraphicTweens.h"

#include "engine/tween/TweenFunctions.h"
#include "engine/ui/Graphic.h"

namespace tr::tween {
namespace {

// Adds the change since the last frame, so other writers (and other blends) keep their share.
class BlendColorValue final : public TweenValue {
public:
    BlendColorValue(Graphic* graphic, Color end) : m_graphic(graphic), m_end(end) {}
    void Capture(bool relative) override { m_delta = relative ? m_end : m_end - m_graphic->GetColor(); }
    void Apply(float t) override {
        Color now = m_delta * t;
        // With a delta of 0.8 in one channel, going from t = 0.25 to 0.5 adds 0.4 - 0.2 = 0.2, and
        // going back adds -0.2.
        m_graphic->SetColor(m_graphic->GetColor() + (now - m_applied));
        m_applied = now;
    }
    bool Pure() const override { return true; }

private:
    Graphic* m_graphic;
    Color m_end;
    Color m_delta{0, 0, 0, 0};
    Color m_applied{0, 0, 0, 0};
};

}  // namespace

Tween FadeAlpha(Target<Graphic> graphic, float end, float duration) {
    Graphic* g = graphic.Need("tween::FadeAlpha");
    if (!g) return {};
    return Animate(MakePropertyValue(end, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, true),
                   duration, g);
}

Tween ColorTo(Target<Graphic> graphic, Color end, float duration) {
    Graphic* g = graphic.Need("tween::ColorTo");
    if (!g) return {};
    return Animate(MakePropertyValue(end, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, true),
                   duration, g);
}

Tween BlendColorTo(Target<Graphic> graphic, Color end, float duration) {
    Graphic* g = graphic.Need("tween::BlendColorTo");
    if (!g) return {};
    return Animate(std::make_unique<BlendColorValue>(g, end), duration, g);
}

}  // namespace tr::tween
