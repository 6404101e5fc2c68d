#include "game/framework/PlayFrameBySprites.h"

#include "engine/core/Log.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace game {

void PlayFrameBySprites::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::OnDisable() {
    // A play belongs to its object: the next activation starts afresh.
    tr::StopRoutine(*this, kRoutine);
    tr::StopRoutine(*this, kRoutineNative);
}

int PlayFrameBySprites::EffectiveEnd() const {
    const int count = static_cast<int>(m_SpriteList.size());
    return m_EndIndex == 0 || m_EndIndex >= count ? count - 1 : m_EndIndex;
}

bool PlayFrameBySprites::CheckData(const tr::Image* image) {
    const std::string who = "PlayFrameBySprites \"" + Owner().Path() + "\": ";
    const int count = static_cast<int>(m_SpriteList.size());
    const char* fault = !image                                   ? "has no image to show frames on"
                        : count == 0                             ? "has no sprites to play"
                        : m_StartIndex < 0 || m_EndIndex < 0     ? "has a negative start or end index"
                        : m_StartIndex >= count                  ? "starts past the end of its sprite list"
                        : !(m_PlaySpd >= 0) || !(m_Delay >= 0) ? "has a negative frame period or delay"
                                                                 : nullptr;
    if (fault) tr::Log::Error(who + fault);
    return !fault;
}

void PlayFrameBySprites::Play() {
    // Also when level code starts a play before any activation.
    if (!m_MyImage) m_MyImage = Owner().GetComponent<tr::Image>();
    if (!CheckData(m_MyImage.Get())) return;
    tr::StartRoutine(*this, AnimStart(m_IsSetNative), m_IsSetNative ? kRoutineNative : kRoutine);
}

void PlayFrameBySprites::Stop() { tr::StopRoutine(*this, m_IsSetNative ? kRoutineNative : kRoutine); }

void PlayFrameBySprites::ShowFrame(tr::Image& image, int index, bool native) {
    image.m_OverrideSprite = m_SpriteList[static_cast<std::size_t>(index)];
    if (native) image.SetNativeSize();
}

namespace {

// Hides the image while the play waits out its delay, and shows it again when the wait ends or
// the play is stopped or ended during it, so a stopped play never leaves its picture hidden.
struct DelayHide {
    tr::Ref<tr::Image> image;
    explicit DelayHide(tr::Ref<tr::Image> i) : image(i) {
        if (tr::Image* shown = image.Get()) shown->SetEnabled(false);
    }
    ~DelayHide() {
        if (tr::Image* shown = image.Get()) shown->SetEnabled(true);
    }
    DelayHide(const DelayHide&) = delete;
    DelayHide& operator=(const DelayHide&) = delete;
};

}  // namespace

tr::Routine PlayFrameBySprites::AnimStart(bool native) {
    tr::Ref<tr::Image> imageRef = m_MyImage;
    if (m_Delay > 0.001f) {
        DelayHide hidden(imageRef);
        co_await tr::WaitSeconds(m_Delay);
    }
    // The list may have changed during the delay: every index is checked against it as it is now.
    auto frame = [&](int i) {
        tr::Image* image = imageRef.Get();
        if (!image || i < 0 || i >= static_cast<int>(m_SpriteList.size())) return false;
        ShowFrame(*image, i, native);
        return true;
    };
    const int end = EffectiveEnd();
    int i = m_StartIndex;
    switch (m_PlayType) {
        case PlayFrameType::Repeat:
            while (frame(i)) {
                i = (i + 1) % (end + 1);
                co_await tr::WaitSeconds(m_PlaySpd);
            }
            break;
        case PlayFrameType::PingPong: {
            // A range of one frame (start at or past the end) holds that frame.
            int d = 1;
            while (frame(i)) {
                if (m_StartIndex < end) {
                    int j = i + d;
                    if (j > end || j < m_StartIndex) {
                        d = -d;
                        i += d;
                    } else {
                        i = j;
                    }
                }
                co_await tr::WaitSeconds(m_PlaySpd);
            }
            break;
        }
        default:
            for (;; ++i) {
                if (i > end) {
                    if (m_EndType == PlayFrameEndType::Destroy) {
                        if (tr::Scene* scene = GetScene()) scene->Destroy(&Owner());
                    } else if (m_EndType == PlayFrameEndType::Disable) {
                        Owner().SetActive(false);
                    }
                    break;
                }
                if (!frame(i)) break;
                co_await tr::WaitSeconds(m_PlaySpd);
            }
            break;
    }
}

}  // namespace game
