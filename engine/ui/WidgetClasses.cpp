// Material.h comes before the registry: its readers must be declared where fields are registered.
#include "engine/ui/Material.h"

#include "engine/assets/ClassRegistry.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tr {

void RegisterWidgetClasses(ClassRegistry& r) {
    r.Class<RawImage>("RawImage", "Graphic").Field("m_Texture", &RawImage::m_Texture).Field("m_Material", &RawImage::m_Material);
    r.Class<Mask>("Mask");
    r.Class<ScrollView>("ScrollView")
        .Field("m_Content", &ScrollView::m_Content)
        .Field("m_Horizontal", &ScrollView::m_Horizontal)
        .Field("m_Vertical", &ScrollView::m_Vertical);

    r.Record<LayoutPadding>("LayoutPadding")
        .Field("left", &LayoutPadding::left)
        .Field("right", &LayoutPadding::right)
        .Field("top", &LayoutPadding::top)
        .Field("bottom", &LayoutPadding::bottom);
    r.Enum<ChildAlignment>("ChildAlignment", {{"UpperLeft", ChildAlignment::UpperLeft},
                                              {"UpperCenter", ChildAlignment::UpperCenter},
                                              {"UpperRight", ChildAlignment::UpperRight},
                                              {"MiddleLeft", ChildAlignment::MiddleLeft},
                                              {"MiddleCenter", ChildAlignment::MiddleCenter},
                                              {"MiddleRight", ChildAlignment::MiddleRight},
                                              {"LowerLeft", ChildAlignment::LowerLeft},
                                              {"LowerCenter", ChildAlignment::LowerCenter},
                                              {"LowerRight", ChildAlignment::LowerRight}});
    r.Class<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("m_Spacing", &VerticalLayoutGroup::m_Spacing)
        .Field("m_Padding", &VerticalLayoutGroup::m_Padding)
        .Field("m_ChildAlignment", &VerticalLayoutGroup::m_ChildAlignment)
        .Field("m_ChildControlWidth", &VerticalLayoutGroup::m_ChildControlWidth)
        .Field("m_FitContentHeight", &VerticalLayoutGroup::m_FitContentHeight);

    r.Enum<AspectMode>("AspectMode", {{"None", AspectMode::None},
                                      {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                                      {"HeightControlsWidth", AspectMode::HeightControlsWidth},
                                      {"FitInParent", AspectMode::FitInParent},
                                      {"EnvelopeParent", AspectMode::EnvelopeParent}});
    r.Class<AspectRatioFitter>("AspectRatioFitter")
        .Field("m_AspectMode", &AspectRatioFitter::m_AspectMode)
        .Field("m_AspectRatio", &AspectRatioFitter::m_AspectRatio);

    r.Class<ParticleEmitter>("ParticleEmitter", "Graphic")
        .Field("m_Sprite", &ParticleEmitter::m_Sprite)
        .Field("m_PlayOnAwake", &ParticleEmitter::m_PlayOnAwake)
        .Field("m_EmissionRate", &ParticleEmitter::m_EmissionRate)
        .Field("m_BurstCount", &ParticleEmitter::m_BurstCount)
        .Field("m_Lifetime", &ParticleEmitter::m_Lifetime)
        .Field("m_StartSpeedMin", &ParticleEmitter::m_StartSpeedMin)
        .Field("m_StartSpeedMax", &ParticleEmitter::m_StartSpeedMax)
        .Field("m_Direction", &ParticleEmitter::m_Direction)
        .Field("m_Spread", &ParticleEmitter::m_Spread)
        .Field("m_Gravity", &ParticleEmitter::m_Gravity)
        .Field("m_StartSize", &ParticleEmitter::m_StartSize)
        .Field("m_EndSize", &ParticleEmitter::m_EndSize)
        .Field("m_StartColor", &ParticleEmitter::m_StartColor)
        .Field("m_EndColor", &ParticleEmitter::m_EndColor)
        .Field("m_MaxParticles", &ParticleEmitter::m_MaxParticles)
        .Field("m_Material", &ParticleEmitter::m_Material);
}

}  // namespace tr
