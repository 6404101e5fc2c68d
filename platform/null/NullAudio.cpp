/*
 * Stands in for an audio device by keeping the chosen clip, two flags for started and paused
 * music, and a text log of calls. Each state-changing call first checks whether it applies; if
 * not, it logs an "ignored" line and leaves the state alone. A clip's id is its index in a list
 * that only grows, so ids handed out by Load stay valid for the object's lifetime. Music set to
 * play once keeps playing until FinishMusic, StopMusic or a different clip ends it.
 */
#include "platform/null/NullAudio.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace tr {

namespace {

const char* SourceName(AudioSource source) { return source == AudioSource::Music ? "music" : "effects"; }

}  // namespace

AudioClip NullAudio::Load(const std::string& file) {
    if (!available) {
        events.push_back("load " + file + " ignored (no device)");
        return {};
    }
    // Paths are compared as plain text, so a repeated path gets its earlier id back without
    // another look at the disk, while two spellings of one path become two clips.
    for (std::size_t i = 0; i < m_clips.size(); ++i) {
        if (m_clips[i].file == file) {
            events.push_back("load " + m_clips[i].name);
            return {static_cast<int>(i)};
        }
    }
    // With an error code the check reports failure instead of throwing; a folder fails it too.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("audio clip " + file + ": no such file");
        events.push_back("load " + file + " failed");
        return {};
    }
    // "sfx/0_click.wav" is logged as "0_click", so files of the same name in different folders
    // look alike in the events.
    m_clips.push_back({file, std::filesystem::path(file).stem().string()});
    events.push_back("load " + m_clips.back().name);
    return {static_cast<int>(m_clips.size() - 1)};
}

void NullAudio::SetMusic(AudioClip clip) {
    if (!Known(clip)) {
        events.push_back("set music ignored (invalid clip)");
        return;
    }
    // Must run before m_music is overwritten. Setting the same clip again leaves it playing or
    // paused; another clip ends playback with no "stop music" event.
    if (clip != m_music) m_playing = m_paused = false;
    m_music = clip;
    events.push_back("set music " + ClipName(clip));
}

void NullAudio::PlayMusic() {
    if (!Known(m_music)) {
        events.push_back("play music ignored (no music set)");
        return;
    }
    m_playing = true;
    m_paused = false;
    // The loop setting is copied at the start, so a later SetLooping changes what FinishMusic does
    // only after the next PlayMusic.
    m_playLoops = m_musicLoops;
    events.push_back("music " + ClipName(m_music) + " from start" + (m_musicLoops ? "" : ", once"));
}

void NullAudio::PauseMusic() {
    if (!IsMusicPlaying()) {
        events.push_back("pause music ignored (not playing)");
        return;
    }
    m_paused = true;
    events.push_back("pause music");
}

void NullAudio::ResumeMusic() {
    if (!IsMusicPaused()) {
        events.push_back("resume music ignored (not paused)");
        return;
    }
    m_paused = false;
    events.push_back("resume music");
}

void NullAudio::StopMusic() {
    // Tests the flag itself, not IsMusicPlaying, so that paused music can be stopped as well.
    if (!m_playing) {
        events.push_back("stop music ignored (not playing)");
        return;
    }
    m_playing = m_paused = false;
    events.push_back("stop music");
}

void NullAudio::PlayOneShot(AudioClip clip) {
    if (!Known(clip)) {
        events.push_back("one-shot ignored (invalid clip)");
        return;
    }
    events.push_back("one-shot " + ClipName(clip) + (m_effectsLoop ? ", looping" : ""));
}

void NullAudio::StopEffects() { events.push_back("stop effects"); }

void NullAudio::SetVolume(AudioSource source, float volume) {
    // Clamped before it is stored, so Volume and the event both show the adjusted value.
    volume = ClampVolume(volume);
    (source == AudioSource::Music ? m_musicVolume : m_effectsVolume) = volume;
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    events.push_back(std::string(SourceName(source)) + " volume " + text);
}

float NullAudio::Volume(AudioSource source) const {
    return source == AudioSource::Music ? m_musicVolume : m_effectsVolume;
}

void NullAudio::SetLooping(AudioSource source, bool loop) {
    (source == AudioSource::Music ? m_musicLoops : m_effectsLoop) = loop;
    events.push_back(std::string(SourceName(source)) + " looping " + (loop ? "on" : "off"));
}

bool NullAudio::Looping(AudioSource source) const {
    return source == AudioSource::Music ? m_musicLoops : m_effectsLoop;
}

void NullAudio::FinishMusic() {
    if (!IsMusicPlaying() || m_playLoops) {
        events.push_back("finish music ignored (not playing once)");
        return;
    }
    m_playing = false;
    events.push_back("music " + ClipName(m_music) + " finished");
}

std::string NullAudio::ClipName(AudioClip clip) const {
    return Known(clip) ? m_clips[static_cast<std::size_t>(clip.id)].name : "(invalid)";
}

}  // namespace tr
