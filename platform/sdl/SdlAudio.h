#pragma once
// Sound through SDL_mixer. Effects are decoded whole into memory and share the effects channels;
// music is either a streamed clip on the mixer's music stream or a decoded clip on a channel of
// its own; both loop without a gap.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tr {

class SdlAudio final : public IAudio {
public:
    /// Mixer channel the music plays on; the one-shots have the next kMaxOneShots.
    static constexpr int kMusicChannel = 0;

    /// Starts SDL's audio and opens the driver's default device at 44.1 kHz stereo with buffers of
    /// 1024 frames. When that fails, or another SdlAudio holds the mixer already, it logs one
    /// warning and stays unavailable: every later call does nothing.
    SdlAudio();
    /// Silences everything, frees the clips and closes the device.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// True when the device opened.
    bool IsAvailable() const override { return m_open; }
    /// As IAudio::Load; the clip is converted to the device's format once, here.
    AudioClip Load(const std::string& file) override;
    /// As IAudio::LoadStream: SDL_mixer's music stream reads the file as it plays.
    AudioClip LoadStream(const std::string& file) override;

    /// As IAudio::SetMusic.
    void SetMusic(AudioClip clip) override;
    /// As IAudio::CurrentMusic.
    AudioClip CurrentMusic() const override { return m_music; }
    /// As IAudio::PlayMusic; a looping clip repeats on the mixer with no gap between rounds.
    void PlayMusic() override;
    /// As IAudio::PauseMusic.
    void PauseMusic() override;
    /// As IAudio::ResumeMusic.
    void ResumeMusic() override;
    /// As IAudio::StopMusic.
    void StopMusic() override;
    /// As IAudio::IsMusicPlaying; music played once stops being "playing" when the mixer reaches
    /// its end.
    bool IsMusicPlaying() const override;
    /// As IAudio::IsMusicPaused.
    bool IsMusicPaused() const override;

    /// As IAudio::PlayOneShot, on a free effects channel, or on the one that started first when
    /// all kMaxOneShots are busy.
    void PlayOneShot(AudioClip clip) override;
    /// As IAudio::StopEffects.
    void StopEffects() override;

    /// As IAudio::SetVolume, through the volumes of the source's mixer channels.
    void SetVolume(AudioSource source, float volume) override;
    /// As IAudio::Volume.
    float Volume(AudioSource source) const override;
    /// As IAudio::SetLooping.
    void SetLooping(AudioSource source, bool loop) override;
    /// As IAudio::Looping.
    bool Looping(AudioSource source) const override;

    /// The SDL audio driver in use ("pulseaudio", "dummy", "disk"), "" when unavailable.
    std::string DriverName() const;

private:
    struct Clip {
        std::string file;
        Mix_Chunk* chunk = nullptr;
        Mix_Music* stream = nullptr;
    };
    const Clip* Find(AudioClip clip) const;
    Mix_Chunk* Chunk(AudioClip clip) const;
    /// The music is the streamed kind.
    bool Streamed() const;
    void ApplyVolume(AudioSource source);

    bool m_open = false;
    std::vector<Clip> m_clips;
    AudioClip m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f, m_effectsVolume = 1.0f;
    bool m_musicLoops = true, m_effectsLoop = false;
    std::array<std::uint64_t, kMaxOneShots> m_started{};  // per effects channel: when its clip began
    std::uint64_t m_oneShots = 0;                          // one-shots started so far
};

}  // namespace tr
