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

// Registers the widget components together with the record and enums their fields use. Each of
// those helper types is registered ahead of the component that has a field of it: LayoutPadding
// and ChildAlignment before VerticalLayoutGroup, AspectMode before AspectRatioFitter.
void RegisterWidgetClasses(ClassRegistry& r) {
    // m_Material here and in ParticleEmitter are the two fields that rely on the include order at
    // the top.
    r.Class<RawImage>("RawImage", "Graphic")
        .Field("m_Texture", &RawImage::m_Texture, "the picture shown, from a sprite path")
        .Field("m_Material", &RawImage::m_Material,
               "named properties the drawing reads (\"_RendTex\" replaces the picture)");
    // No fields are registered: what counts for the interface walk is that an active mask is
    // present on the object, which makes the walk ask before entering the children.
    r.Class<Mask>("Mask");
    // The two direction flags are separate fields, so one axis can be switched on without the
    // other. Content made of stacked rows can carry a VerticalLayoutGroup with m_FitContentHeight,
    // which keeps its height in step with the rows.
    r.Class<ScrollView>("ScrollView")
        .Field("m_Content", &ScrollView::m_Content, "the object that scrolls: a child of the view, larger than it")
        .Field("m_Horizontal", &ScrollView::m_Horizontal, "true: drags scroll sideways")
        .Field("m_Vertical", &ScrollView::m_Vertical, "true: drags scroll up and down");

    // A plain struct held by value inside a component, so it is registered as a record and not as
    // a class. The sides act in pairs on the room left: a group 300 wide with left 10 and right 20
    // leaves 270 for its children.
    r.Record<LayoutPadding>("LayoutPadding")
        .Field("left", &LayoutPadding::left, "space before the children on the left, reference pixels")
        .Field("right", &LayoutPadding::right, "space on the right, reference pixels")
        .Field("top", &LayoutPadding::top, "space above the first child, reference pixels")
        .Field("bottom", &LayoutPadding::bottom, "space below the last child, reference pixels");
    // Same nine names as TextAnchor but a type of its own. The layout code computes with the
    // values, so the enumerators must stay in rows of three: LowerCenter is 7, where 7 % 3 = 1
    // centres the children sideways and 7 / 3 = 2 puts all the spare height above them.
    r.Enum<ChildAlignment>("ChildAlignment", {{"UpperLeft", ChildAlignment::UpperLeft},
                                              {"UpperCenter", ChildAlignment::UpperCenter},
                                              {"UpperRight", ChildAlignment::UpperRight},
                                              {"MiddleLeft", ChildAlignment::MiddleLeft},
                                              {"MiddleCenter", ChildAlignment::MiddleCenter},
                                              {"MiddleRight", ChildAlignment::MiddleRight},
                                              {"LowerLeft", ChildAlignment::LowerLeft},
                                              {"LowerCenter", ChildAlignment::LowerCenter},
                                              {"LowerRight", ChildAlignment::LowerRight}});
    // The fitted height is assigned at each placing, so it also shrinks when a child is hidden.
    // With it on, no spare height remains and only the column part of m_ChildAlignment shows.
    // m_ChildControlWidth likewise leaves no spare width, so the column part then has no effect
    // either.
    r.Class<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Field("m_Spacing", &VerticalLayoutGroup::m_Spacing, "gap between two children, reference pixels")
        .Field("m_Padding", &VerticalLayoutGroup::m_Padding, "space kept free inside the edges")
        .Field("m_ChildAlignment", &VerticalLayoutGroup::m_ChildAlignment,
               "where the column of children sits inside the rectangle")
        .Field("m_ChildControlWidth", &VerticalLayoutGroup::m_ChildControlWidth,
               "true: every child is made as wide as the space between the paddings")
        .Field("m_FitContentHeight", &VerticalLayoutGroup::m_FitContentHeight,
               "true: the group's own height grows to hold all its children");

    // Each name is paired with its enumerator explicitly, so reordering the enum does not change
    // which mode a name selects; a new mode needs its own pair here.
    r.Enum<AspectMode>("AspectMode", {{"None", AspectMode::None},
                                      {"WidthControlsHeight", AspectMode::WidthControlsHeight},
                                      {"HeightControlsWidth", AspectMode::HeightControlsWidth},
                                      {"FitInParent", AspectMode::FitInParent},
                                      {"EnvelopeParent", AspectMode::EnvelopeParent}});
    // The ratio is width over height, so a 16:9 picture takes about 1.78, and a width of 320 goes
    // with a height of 180.
    r.Class<AspectRatioFitter>("AspectRatioFitter")
        .Field("m_AspectMode", &AspectRatioFitter::m_AspectMode, "which side follows the other to keep the ratio")
        .Field("m_AspectRatio", &AspectRatioFitter::m_AspectRatio, "width divided by height");

    // Several fields limit one another. A rate of 20 per second and a lifetime of 3 seconds keep
    // about 60 particles alive, so a smaller m_MaxParticles holds births back. The spread is the
    // full width of the cone: 30 around a direction of 90 covers 75 to 105 degrees.
    r.Class<ParticleEmitter>("ParticleEmitter", "Graphic")
        .Field("m_Sprite", &ParticleEmitter::m_Sprite, "picture of each particle; none draws plain squares")
        .Field("m_PlayOnAwake", &ParticleEmitter::m_PlayOnAwake, "true: plays each time the emitter becomes active")
        .Field("m_EmissionRate", &ParticleEmitter::m_EmissionRate, "particles born per second while playing")
        .Field("m_BurstCount", &ParticleEmitter::m_BurstCount, "particles born at once when a play starts")
        .Field("m_Lifetime", &ParticleEmitter::m_Lifetime, "seconds each particle lives")
        .Field("m_StartSpeedMin", &ParticleEmitter::m_StartSpeedMin,
               "slowest launch speed, reference pixels per second")
        .Field("m_StartSpeedMax", &ParticleEmitter::m_StartSpeedMax,
               "fastest launch speed, reference pixels per second")
        .Field("m_Direction", &ParticleEmitter::m_Direction,
               "launch direction in degrees from the emitter's right axis (90: up)")
        .Field("m_Spread", &ParticleEmitter::m_Spread, "width in degrees of the cone around m_Direction")
        .Field("m_Gravity", &ParticleEmitter::m_Gravity,
               "pull along y, reference pixels per second squared (negative pulls down)")
        .Field("m_StartSize", &ParticleEmitter::m_StartSize, "side of a particle at birth, reference pixels")
        .Field("m_EndSize", &ParticleEmitter::m_EndSize, "side of a particle at death, reference pixels")
        .Field("m_StartColor", &ParticleEmitter::m_StartColor, "colour at birth, tinted by m_Color")
        .Field("m_EndColor", &ParticleEmitter::m_EndColor, "colour at death, tinted by m_Color")
        .Field("m_MaxParticles", &ParticleEmitter::m_MaxParticles, "no new particle is born while this many live")
        .Field("m_Material", &ParticleEmitter::m_Material,
               "named properties the drawing reads (\"_MinX\" .. \"_MaxY\": the clip rectangle)");
}

}  // namespace tr
