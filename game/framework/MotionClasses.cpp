// Prefab names and fields of the framework's moving pieces: dragging, the lens, frame plays, the particle mask.
#include "engine/assets/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/framework/DragBase.h"
#include "game/framework/MagnifierBase.h"
#include "game/framework/ParticleMask.h"
#include "game/framework/PlayFrameBySprites.h"

namespace game {

// The strings are keys for prefab data, so renaming a member in C++ must leave them as they are.
void RegisterMotionClasses(tr::ClassRegistry& registry) {
    // A plain draggable uses these limits as set. A MagnifierBase overwrites both at first run
    // with limits worked out from its picture and window.
    registry.Class<DragBase>("DragBase")
        .Field("m_Max", &DragBase::m_Max, "largest anchored position the dragged element may take, per axis")
        .Field("m_Min", &DragBase::m_Min, "smallest anchored position the dragged element may take, per axis");
    // With a rate of 2, moving the lens 10 units right moves the picture 20 units left. A zero on
    // either axis makes first run fail with an error, because the limits are divided by it.
    registry.Class<MagnifierBase>("MagnifierBase", "DragBase")
        .Field("m_MaskTrans", &MagnifierBase::m_MaskTrans,
               "the viewing window: a mask beside the lens that follows it").Required()
        .Field("m_BigPicTrans", &MagnifierBase::m_BigPicTrans,
               "the enlarged picture, a child of the window at (0, 0) while the lens is at its start").Required()
        .Field("m_PixelRate", &MagnifierBase::m_PixelRate,
               "the magnification: how far the enlarged picture moves per unit of lens movement, per axis (not 0)");
    registry.Enum<PlayFrameType>("PlayFrameType",
                                 {{"None", PlayFrameType::None}, {"Repeat", PlayFrameType::Repeat}, {"PingPong", PlayFrameType::PingPong}});
    // The end type matters only for plays of type None, as the other two have no last frame.
    registry.Enum<PlayFrameEndType>(
        "PlayFrameEndType",
        {{"None", PlayFrameEndType::None}, {"Disable", PlayFrameEndType::Disable}, {"Destroy", PlayFrameEndType::Destroy}});
    // With 8 sprites, an end index of 0, 8 or more means index 7, so 0 cannot be used to stop on
    // the first frame. The speed is a period: at 0.1, those 8 frames take about 0.8 seconds.
    registry.Class<PlayFrameBySprites>("PlayFrameBySprites")
        .Field("m_MyImage", &PlayFrameBySprites::m_MyImage, "the image whose picture changes; none: the image on this object")
        .Field("m_SpriteList", &PlayFrameBySprites::m_SpriteList, "the frames, in order; index 0 is the first").Required()
        .Field("m_PlayType", &PlayFrameBySprites::m_PlayType, "None plays the range once, Repeat loops, PingPong runs back and forth")
        .Field("m_EndType", &PlayFrameBySprites::m_EndType,
               "after a play of type None: None keeps the last frame, Disable hides the object, Destroy removes it")
        .Field("m_PlaySpd", &PlayFrameBySprites::m_PlaySpd, "seconds each frame stays on screen (a period, not a rate)")
        .Field("m_PlayOnEnable", &PlayFrameBySprites::m_PlayOnEnable, "true: a play starts each time the object becomes active")
        .Field("m_StartIndex", &PlayFrameBySprites::m_StartIndex, "first frame of a play")
        .Field("m_EndIndex", &PlayFrameBySprites::m_EndIndex,
               "last frame of a play, inclusive; 0 or past the list: the last sprite")
        .Field("m_Delay", &PlayFrameBySprites::m_Delay, "seconds before the first frame, with the image hidden")
        .Field("m_IsSetNative", &PlayFrameBySprites::m_IsSetNative, "true: each frame also resizes the image to its picture's size");
    // Adds no fields of its own: the particle effect is looked up on the object's first child at
    // start.
    registry.Class<ParticleMask>("ParticleMask", "Mask");
}

}  // namespace game
