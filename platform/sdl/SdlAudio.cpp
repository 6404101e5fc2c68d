#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/Log.h"

namespace tr {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;  // stereo
constexpr int kBufferFrames = 1024;
constexpr int kFirstEffectsChannel = SdlAudio::kMusicChannel + 1;
constexpr int kLastEffectsChannel = kFirstEffectsChannel + IAudio::kMaxOneShots - 1;

// SDL_mixer's channels and clips are process-wide, so only one SdlAudio may drive them at a time.
bool g_mixerHeld = false;

int MixVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudio::SdlAudio() {
    if (g_mixerHeld) {
        Log::Warning("audio: another audio service holds the mixer; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no device, the game runs silently (") + SDL_GetError() + ")");
        return;
    }
    // Loads SDL_mixer's OGG codec now rather than at the first OGG clip; WAV needs none.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        Log::Warning(std::string("audio: no device, the game runs silently (") + Mix_GetError() + ")");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kLastEffectsChannel + 1);
    Mix_ReserveChannels(kFirstEffectsChannel);  // nothing but the music lands on its channel
    m_open = true;
    g_mixerHeld = true;
    ApplyVolume(AudioSource::Music);
    ApplyVolume(AudioSource::Effects);
}

SdlAudio::~SdlAudio() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Clip& clip : m_clips) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
        if (clip.stream) Mix_FreeMusic(clip.stream);
    }
    m_clips.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixerHeld = false;
}

AudioClip SdlAudio::Load(const std::string& file) {
    if (!m_open) return {};
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].file == file && m_clips[i].chunk) return {static_cast<int>(i)};
    }
    // Opened here rather than by Mix_LoadWAV, whose error for a missing file does not say why.
    // The stream is closed here: the mixer leaks it when a file is too short to hold a header.
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (!chunk) Log::Error("audio clip " + file + ": " + (stream ? Mix_GetError() : SDL_GetError()));
    if (stream) SDL_RWclose(stream);
    if (!chunk) return {};
    m_clips.push_back({file, chunk});
    return {static_cast<int>(m_clips.size() - 1)};
}

AudioClip SdlAudio::LoadStream(const std::string& file) {
    if (!m_open) return {};
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].file == file && m_clips[i].stream) return {static_cast<int>(i)};
    }
    // Checked first: the mixer's own error for a missing file does not say why.
    if (SDL_RWops* probe = SDL_RWFromFile(file.c_str(), "rb")) {
        SDL_RWclose(probe);
    } else {
        Log::Error("audio clip " + file + ": " + SDL_GetError());
        return {};
    }
    Mix_Music* stream = Mix_LoadMUS(file.c_str());
    if (!stream) {
        Log::Error("audio clip " + file + ": " + Mix_GetError());
        return {};
    }
    m_clips.push_back({file, nullptr, stream});
    return {static_cast<int>(m_clips.size() - 1)};
}

const SdlAudio::Clip* SdlAudio::Find(AudioClip clip) const {
    if (!m_open || clip.id < 0 || clip.id >= static_cast<int>(m_clips.size())) return nullptr;
    return &m_clips[static_cast<std::size_t>(clip.id)];
}

Mix_Chunk* SdlAudio::Chunk(AudioClip clip) const {
    const Clip* c = Find(clip);
    return c ? c->chunk : nullptr;
}

bool SdlAudio::Streamed() const {
    const Clip* c = Find(m_music);
    return c && c->stream;
}

void SdlAudio::SetMusic(AudioClip clip) {
    if (!Find(clip)) return;
    if (clip != m_music) StopMusic();
    m_music = clip;
}

void SdlAudio::PlayMusic() {
    const Clip* music = Find(m_music);
    if (!music) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_HaltMusic();
    m_musicPaused = false;
    if (music->stream) {
        // The stream seeks back to its first sample inside the buffer it fills: no gap either.
        if (Mix_PlayMusic(music->stream, m_musicLoops ? -1 : 1) < 0)
            Log::Warning(std::string("audio: music did not start (") + Mix_GetError() + ")");
        return;
    }
    Mix_Chunk* chunk = music->chunk;
    // loops = -1: the mixer wraps to the first sample inside the buffer it is filling.
    if (Mix_PlayChannel(kMusicChannel, chunk, m_musicLoops ? -1 : 0) < 0) {
        Log::Warning(std::string("audio: music did not start (") + Mix_GetError() + ")");
    }
}

void SdlAudio::PauseMusic() {
    if (!IsMusicPlaying()) return;
    if (Streamed()) Mix_PauseMusic();
    else Mix_Pause(kMusicChannel);
    m_musicPaused = true;
}

void SdlAudio::ResumeMusic() {
    if (!IsMusicPaused()) return;
    if (Streamed()) Mix_ResumeMusic();
    else Mix_Resume(kMusicChannel);
    m_musicPaused = false;
}

void SdlAudio::StopMusic() {
    if (!m_open) return;
    Mix_HaltChannel(kMusicChannel);
    Mix_HaltMusic();
    m_musicPaused = false;
}

bool SdlAudio::IsMusicPlaying() const {
    return m_open && !m_musicPaused && (Streamed() ? Mix_PlayingMusic() : Mix_Playing(kMusicChannel)) != 0;
}

bool SdlAudio::IsMusicPaused() const {
    return m_open && m_musicPaused && (Streamed() ? Mix_PlayingMusic() : Mix_Playing(kMusicChannel)) != 0;
}

void SdlAudio::PlayOneShot(AudioClip clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    // A free channel, else the one whose clip started first (counted here rather than by SDL's
    // millisecond clock, so two clicks in the same frame still have an order).
    int channel = -1;
    for (int c = kFirstEffectsChannel; c <= kLastEffectsChannel && channel < 0; ++c)
        if (!Mix_Playing(c)) channel = c;
    if (channel < 0) {
        channel = kFirstEffectsChannel;
        for (int c = kFirstEffectsChannel; c <= kLastEffectsChannel; ++c)
            if (m_started[c - kFirstEffectsChannel] < m_started[channel - kFirstEffectsChannel]) channel = c;
        Mix_HaltChannel(channel);
    }
    if (Mix_PlayChannel(channel, chunk, m_effectsLoop ? -1 : 0) < 0) {
        Log::Warning(std::string("audio: one-shot did not start (") + Mix_GetError() + ")");
        return;
    }
    m_started[channel - kFirstEffectsChannel] = ++m_oneShots;
}

void SdlAudio::StopEffects() {
    if (!m_open) return;
    for (int c = kFirstEffectsChannel; c <= kLastEffectsChannel; ++c) Mix_HaltChannel(c);
}

void SdlAudio::SetVolume(AudioSource source, float volume) {
    (source == AudioSource::Music ? m_musicVolume : m_effectsVolume) = ClampVolume(volume);
    ApplyVolume(source);
}

float SdlAudio::Volume(AudioSource source) const {
    return source == AudioSource::Music ? m_musicVolume : m_effectsVolume;
}

void SdlAudio::ApplyVolume(AudioSource source) {
    if (!m_open) return;
    if (source == AudioSource::Music) {
        Mix_Volume(kMusicChannel, MixVolume(m_musicVolume));
        Mix_VolumeMusic(MixVolume(m_musicVolume));
        return;
    }
    for (int channel = kFirstEffectsChannel; channel <= kLastEffectsChannel; ++channel)
        Mix_Volume(channel, MixVolume(m_effectsVolume));
}

void SdlAudio::SetLooping(AudioSource source, bool loop) {
    (source == AudioSource::Music ? m_musicLoops : m_effectsLoop) = loop;
}

bool SdlAudio::Looping(AudioSource source) const {
    return source == AudioSource::Music ? m_musicLoops : m_effectsLoop;
}

std::string SdlAudio::DriverName() const {
    const char* name = m_open ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

}  // namespace tr
