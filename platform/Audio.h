#pragma once
// The sound service: one music source that plays one clip at a time, usually looping, and one
// effects source whose one-shot clips overlap; the listener hears both at their master volumes.
// Failures are logged, never thrown; without a device every call does nothing. No SDL type
// appears here.
#include <string>

namespace tr {

/// A loaded clip; the default (id -1) is the invalid clip that every call ignores.
struct AudioClip {
    int id = -1;
    /// True for a clip some Load returned, false for the default one.
    constexpr bool Valid() const { return id >= 0; }
    /// Clips are equal when they come from the same load.
    constexpr bool operator==(const AudioClip&) const = default;
};

/// The two sources the listener hears.
enum class AudioSource { Music, Effects };

class IAudio {
public:
    /// How many one-shots sound at once; one more cuts off the one that started first.
    static constexpr int kMaxOneShots = 8;

    virtual ~IAudio() = default;

    /// True when a device is open and clips can be heard; false means every call does nothing.
    virtual bool IsAvailable() const = 0;

    /// Loads a WAV or OGG file; the same path gives the same clip again without a second load. A
    /// file that is missing or unreadable gives the invalid clip and one error line naming it;
    /// without a device it gives the invalid clip and logs nothing.
    virtual AudioClip Load(const std::string& file) = 0;
    /// A clip that is read from its file while it plays, for music: nothing is decoded ahead and
    /// it costs no memory beyond the mixer's buffers. Only SetMusic takes it; PlayOneShot ignores
    /// it. Backends that cannot stream load it whole.
    virtual AudioClip LoadStream(const std::string& file) { return Load(file); }

    /// Makes the clip the music; a different clip stops the music that plays, the same clip leaves
    /// it playing. The invalid clip changes nothing.
    virtual void SetMusic(AudioClip clip) = 0;
    /// The clip SetMusic last accepted, playing or not; invalid before the first.
    virtual AudioClip CurrentMusic() const = 0;
    /// Starts the music clip from its beginning, paused or not, looping when the music source
    /// loops; nothing when no music is set.
    virtual void PlayMusic() = 0;
    /// Holds the music where it is; nothing when it is not playing.
    virtual void PauseMusic() = 0;
    /// Goes on from where PauseMusic held the music; nothing when it is not paused.
    virtual void ResumeMusic() = 0;
    /// Stops the music; the clip stays set, and PlayMusic starts it from the beginning again.
    virtual void StopMusic() = 0;
    /// True while the music is heard: started, not paused, not stopped, not run out.
    virtual bool IsMusicPlaying() const = 0;
    /// True while PauseMusic holds the music.
    virtual bool IsMusicPaused() const = 0;

    /// Plays the clip once on the effects source (over and over when that source loops), over
    /// whatever else plays; the invalid clip does nothing.
    virtual void PlayOneShot(AudioClip clip) = 0;
    /// Silences every one-shot that is sounding.
    virtual void StopEffects() = 0;

    /// Sets the source's master volume, 0 (silent) to 1 (as recorded, the default); values outside
    /// are clamped. It applies at once, to what already plays too.
    virtual void SetVolume(AudioSource source, float volume) = 0;
    /// The source's master volume as SetVolume clamped it.
    virtual float Volume(AudioSource source) const = 0;
    /// Whether the source's clips loop (music: yes, effects: no, by default); it applies from the
    /// next PlayMusic or PlayOneShot.
    virtual void SetLooping(AudioSource source, bool loop) = 0;
    /// Whether the source's next clip loops.
    virtual bool Looping(AudioSource source) const = 0;
};

/// The volume clamped to 0..1, with anything that is not a number taken as 0.
constexpr float ClampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

}  // namespace tr
