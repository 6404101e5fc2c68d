#pragma once
// A sound service without sound, for tests: it decodes nothing and plays nothing, but writes every
// call down in order as a readable line and keeps the music's state as the SDL backend would.
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace tr {

class NullAudio final : public IAudio {
public:
    /// Every call so far, oldest first, e.g. "load 0_click", "music 2_start from start",
    /// "pause music", "one-shot 0_click"; calls that change nothing end in "ignored (<why>)".
    std::vector<std::string> events;
    /// While false there is "no device": IsAvailable is false and Load gives the invalid clip
    /// without a log line, as on the SDL backend.
    bool available = true;

    /// The `available` flag.
    bool IsAvailable() const override { return available; }
    /// Accepts any existing file (it is not read) and names the clip after the file without folder
    /// and extension; a missing file is the invalid clip with one error line naming it.
    AudioClip Load(const std::string& file) override;

    /// As IAudio::SetMusic; records "set music <name>".
    void SetMusic(AudioClip clip) override;
    /// As IAudio::CurrentMusic.
    AudioClip CurrentMusic() const override { return m_music; }
    /// As IAudio::PlayMusic; records "music <name> from start", with ", once" when not looping.
    void PlayMusic() override;
    /// As IAudio::PauseMusic; records "pause music".
    void PauseMusic() override;
    /// As IAudio::ResumeMusic; records "resume music".
    void ResumeMusic() override;
    /// As IAudio::StopMusic; records "stop music".
    void StopMusic() override;
    /// Started and neither paused nor stopped; music that does not loop plays until FinishMusic.
    bool IsMusicPlaying() const override { return m_playing && !m_paused; }
    /// As IAudio::IsMusicPaused.
    bool IsMusicPaused() const override { return m_playing && m_paused; }

    /// As IAudio::PlayOneShot; records "one-shot <name>", with ", looping" when effects loop.
    void PlayOneShot(AudioClip clip) override;
    /// Records "stop effects".
    void StopEffects() override;

    /// As IAudio::SetVolume; records e.g. "music volume 0.50".
    void SetVolume(AudioSource source, float volume) override;
    /// As IAudio::Volume.
    float Volume(AudioSource source) const override;
    /// As IAudio::SetLooping; records e.g. "effects looping on".
    void SetLooping(AudioSource source, bool loop) override;
    /// As IAudio::Looping.
    bool Looping(AudioSource source) const override;

    /// Lets music started without looping reach its end, as time would on a device, and records
    /// "music <name> finished"; looping, paused or stopped music is left alone.
    void FinishMusic();
    /// The clip's name ("0_click"), or "(invalid)" for a clip this object did not give out.
    std::string ClipName(AudioClip clip) const;
    /// Forgets the recorded events, keeping clips and state.
    void ClearEvents() { events.clear(); }

private:
    bool Known(AudioClip clip) const { return clip.id >= 0 && clip.id < static_cast<int>(m_clips.size()); }

    struct Clip {
        std::string file, name;
    };
    std::vector<Clip> m_clips;
    AudioClip m_music;
    bool m_playing = false, m_paused = false;
    float m_musicVolume = 1.0f, m_effectsVolume = 1.0f;
    bool m_musicLoops = true, m_effectsLoop = false;
    bool m_playLoops = true;  // whether the music that plays was started looping
};

}  // namespace tr
