#pragma once
// Plays a frame animation on an image by showing its sprites in turn (as the image's override
// sprite) at a fixed period per frame: once, in a loop or back and forth. A play is a timed routine
// of this component; it ends when the object becomes inactive, and a play of type None can hide or
// destroy the object after its last frame.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tr {
class Image;
}

namespace game {

/// How frames advance.
enum class PlayFrameType { None = 0, Repeat = 1, PingPong = 2 };
/// What a play of type None does after its last frame.
enum class PlayFrameEndType { None = 0, Disable = 1, Destroy = 2 };

class PlayFrameBySprites : public tr::Component {
public:
    static constexpr const char* kRoutine = "AnimStart";
    static constexpr const char* kRoutineNative = "AnimStartNative";

    /// Starts a play (a second one interleaves with one already running), on the image of this
    /// object when m_MyImage is empty. Bad scene data is logged once per call and nothing plays.
    void Play();
    /// Stops the plays started under the routine name m_IsSetNative selects now; the frame shown stays.
    void Stop();
    /// The last frame of a play: m_EndIndex, or the list's last sprite for 0 or an index past it.
    int EffectiveEnd() const;

    // Scene data.
    tr::Ref<tr::Image> m_MyImage;
    std::vector<tr::SpritePtr> m_SpriteList;
    PlayFrameType m_PlayType = PlayFrameType::None;
    PlayFrameEndType m_EndType = PlayFrameEndType::None;
    float m_PlaySpd = 0;
    bool m_PlayOnEnable = true;
    int m_StartIndex = 0;
    int m_EndIndex = 0;
    float m_Delay = 0;
    bool m_IsSetNative = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The frame routine of both names; `native` also resizes the image after each change.
    tr::Routine AnimStart(bool native);
    void ShowFrame(tr::Image& image, int index, bool native);
    // Logs what makes the scene data unplayable; false when it is.
    bool CheckData(const tr::Image* image);
};

}  // namespace game
