// The sound service: the test backend's record of calls, SDL_mixer's channels on the silent
// driver, and what it mixed as written out by SDL's disk driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Audio.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ScopedEnv.h"

namespace fs = std::filesystem;
using namespace tr;

namespace {

// A built clip: the music is Ogg Vorbis, the effects WAV.
std::string Sound(const std::string& name) {
    // When neither file exists the .wav path is returned, and the failure then shows up in
    // whatever tries to load it.
    std::string base = std::string(TR_BUILD_ASSETS) + "/Sounds/" + name;
    return fs::exists(base + ".ogg") ? base + ".ogg" : base + ".wav";
}

using testing_support::ScopedEnv;

// Frames of a clip as the open mixer decodes it (16-bit stereo); 0 when it cannot be read.
// `silent` gets how many of them start it at zero.
std::size_t ClipFrames(const std::string& file, std::size_t* silent = nullptr) {
    // Mix_LoadWAV converts the clip to the format the mixer was opened with, so a mixer must be
    // open and the count is in output frames, not the file's own.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return 0;
    // The length is in bytes, and a 16-bit stereo frame takes 4 of them: 17640 bytes are 4410
    // frames, a tenth of a second at 44.1 kHz.
    std::size_t frames = chunk->alen / 4;
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // A frame counts as silent only when left and right are both zero. The bound on frames comes
    // first in the condition, so a wholly silent clip stops at its end.
    if (silent)
        for (*silent = 0; *silent < frames && samples[2 * *silent] == 0 && samples[2 * *silent + 1] == 0;) ++*silent;
    Mix_FreeChunk(chunk);
    return frames;
}

// Effects channels that are sounding.
int OneShotsPlaying() {
    int n = 0;
    // The effects channels follow directly after the music's, which is left out. Mix_Playing also
    // reports a paused channel as playing.
    for (int c = SdlAudio::kMusicChannel + 1; c <= SdlAudio::kMusicChannel + IAudio::kMaxOneShots; ++c)
        n += Mix_Playing(c) ? 1 : 0;
    return n;
}

// SDL's disk driver writes every mixed buffer (16-bit stereo here) to a file at the pace a device
// would play it, or `fast` at a millisecond a buffer. Open the SdlAudio while this lives.
class DiskCapture {
public:
    // SDL reads these variables when the audio device is opened, so they must be set before the
    // SdlAudio is constructed. One millisecond a buffer lets a test capture several rounds of
    // music without waiting for them in real time.
    explicit DiskCapture(bool fast = false)
        : m_file(m_tmp.Path() / "mixed.raw"), m_driver("SDL_AUDIODRIVER", "disk"),
          m_output("SDL_DISKAUDIOFILE", m_file.c_str()), m_delay("SDL_DISKAUDIODELAY", fast ? "1" : nullptr) {}

    std::uintmax_t Bytes() const {
        // With an error code, file_size does not throw while the driver has yet to create the
        // file. Its error result is a huge number, so it is turned into 0.
        std::error_code ec;
        std::uintmax_t n = fs::file_size(m_file, ec);
        return ec ? 0 : n;
    }
    // Waits until the file holds `frames` more frames than it did at `from` bytes; false when SDL
    // stops writing before that. The deadline is generous: it only stops a broken run hanging.
    bool WaitFor(std::uintmax_t from, std::size_t frames) const {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Frames are turned into bytes at 4 each: waiting for 22050 frames from byte 1000 ends
        // once the file holds 89200 bytes.
        while (Bytes() < from + frames * 4) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            SDL_Delay(10);
        }
        return true;
    }
    // Interleaved left and right samples; read once the device is closed.
    std::vector<std::int16_t> Samples() const {
        std::ifstream in(m_file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Integer division drops a lone trailing byte, so the loop below never reads past the end.
        std::vector<std::int16_t> samples(bytes.size() / 2);
        // Samples are stored low byte first: 0x34 then 0x12 becomes 0x1234. Going through unsigned
        // char matters, since a low byte of 0xFF would otherwise be sign-extended and overwrite
        // the high byte.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                   static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        return samples;
    }

private:
    // The order of members counts: the file's path is made from the folder, and the variables from
    // the path. On destruction the variables go first and the folder last.
    testing_support::TempFolder m_tmp{"audio"};
    std::string m_file;
    ScopedEnv m_driver, m_output, m_delay;
};

// The bounds are sample indices, two to a frame, and `to` is cut to what exists; an empty range
// gives 0. Widening to int before abs keeps -32768 from overflowing, as its magnitude does not fit
// 16 bits.
int Peak(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

// libvorbisenc, opened at run time since the tests do not link it; it comes with SDL_mixer's
// development files.
#define TR_VORBIS_FUNCTIONS(X)                                                                        \
    X(vorbis_info_init) X(vorbis_info_clear) X(vorbis_encode_init_vbr) X(vorbis_comment_init)         \
    X(vorbis_comment_clear) X(vorbis_analysis_init) X(vorbis_dsp_clear) X(vorbis_block_init)          \
    X(vorbis_block_clear) X(vorbis_analysis_headerout) X(vorbis_analysis_buffer)                      \
    X(vorbis_analysis_wrote) X(vorbis_analysis_blockout) X(vorbis_analysis) X(vorbis_bitrate_addblock) \
    X(vorbis_bitrate_flushpacket) X(ogg_stream_init) X(ogg_stream_clear) X(ogg_stream_packetin)       \
    X(ogg_stream_pageout) X(ogg_stream_flush)

// Writes `frames` of a 440 Hz mono tone at 44.1 kHz as Ogg Vorbis; false when the encoder library
// is not there.
bool WriteOggTone(const std::string& file, int frames) {
    // Both ways of not getting the encoder, no library or a function missing from it, return false
    // before the output file is opened.
    void* lib = dlopen("libvorbisenc.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    // One function pointer per listed name, typed from the headers' declarations. decltype does
    // not evaluate its operand, so naming the functions here creates no need to link them.
    struct {
#define TR_DECLARE(name) decltype(&::name) name;
        TR_VORBIS_FUNCTIONS(TR_DECLARE)
#undef TR_DECLARE
    } v;
    bool found = true;
// dlsym on this handle also searches the libraries it depends on, which is how the plain vorbis
// and ogg functions are found through the encoder's library. One missing name leaves `found` false
// for good.
#define TR_FIND(name)                                               \
    v.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
    found = found && v.name;
    TR_VORBIS_FUNCTIONS(TR_FIND)
#undef TR_FIND
    if (!found) {
        dlclose(lib);
        return false;
    }

    std::ofstream out(file, std::ios::binary);
    // An Ogg page comes as two separate buffers, and the header has to go out right before its
    // body.
    auto write = [&](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    vorbis_info info;
    v.vorbis_info_init(&info);
    // One channel at 44.1 kHz, with variable bit rate at quality 0.2.
    v.vorbis_encode_init_vbr(&info, 1, 44100, 0.2f);
    vorbis_comment comment;
    v.vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    v.vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    v.vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    v.ogg_stream_init(&stream, 1);
    ogg_packet header, commentHeader, codebooks, packet;
    // A Vorbis stream must begin with these three packets, in this order. They are flushed to
    // pages before any audio is added, so that the audio starts on a page of its own.
    v.vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codebooks);
    v.ogg_stream_packetin(&stream, &header);
    v.ogg_stream_packetin(&stream, &commentHeader);
    v.ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (v.ogg_stream_flush(&stream, &page)) write(page);

    // The encoder owns this buffer and hands out room for `frames` samples per channel; the wrote
    // call afterwards says how many were filled in. The tone peaks at half of full scale, which
    // leaves headroom.
    float** buffer = v.vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) buffer[0][i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * i / 44100.0f);
    v.vorbis_analysis_wrote(&dsp, frames);
    v.vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    // Each block is analysed and handed to the bitrate stage, which gives back finished packets;
    // that is why vorbis_analysis gets no packet of its own. Pageout yields only full pages, so
    // the last, partly filled one needs the flush after the loop.
    while (v.vorbis_analysis_blockout(&dsp, &block) == 1) {
        v.vorbis_analysis(&block, nullptr);
        v.vorbis_bitrate_addblock(&block);
        while (v.vorbis_bitrate_flushpacket(&dsp, &packet)) {
            v.ogg_stream_packetin(&stream, &packet);
            while (v.ogg_stream_pageout(&stream, &page)) write(page);
        }
    }
    while (v.ogg_stream_flush(&stream, &page)) write(page);

    // Cleared in reverse order of set-up, as the block refers to the dsp state and that to the
    // info. The library is closed last because every one of these calls goes through it.
    v.ogg_stream_clear(&stream);
    v.vorbis_block_clear(&block);
    v.vorbis_dsp_clear(&dsp);
    v.vorbis_comment_clear(&comment);
    v.vorbis_info_clear(&info);
    dlclose(lib);
    return out.good();
}

}  // namespace

// ---- The test backend -----------------------------------------------------------------------

TEST(NullAudio, RecordsEveryCallAndKeepsTheMusicState) {
    // The steps run in order on one object, so each starts from the state the one before left;
    // adding or moving a step changes what the later ones should expect.
    NullAudio audio;
    AudioClip click, start;
    // `events` holds exactly the lines the step adds to the record, refused calls included;
    // `playing` and `paused` are the music's state after it. The last step also shows that a
    // volume of 7 is cut to 1.00.
    struct Step {
        std::function<void()> call;
        std::vector<std::string> events;
        bool playing, paused;
    } steps[] = {
        {[&] { click = audio.Load(Sound("0_click")); }, {"load 0_click"}, false, false},
        {[&] { start = audio.Load(Sound("2_start")); }, {"load 2_start"}, false, false},
        {[&] { audio.PlayMusic(); }, {"play music ignored (no music set)"}, false, false},
        {[&] { audio.SetMusic(start); }, {"set music 2_start"}, false, false},
        {[&] { audio.PlayMusic(); }, {"music 2_start from start"}, true, false},
        {[&] { audio.PlayOneShot(click); audio.PlayOneShot(click); }, {"one-shot 0_click", "one-shot 0_click"},
         true, false},
        {[&] { audio.PauseMusic(); audio.PauseMusic(); }, {"pause music", "pause music ignored (not playing)"},
         false, true},
        {[&] { audio.ResumeMusic(); audio.ResumeMusic(); }, {"resume music", "resume music ignored (not paused)"},
         true, false},
        {[&] { audio.SetMusic(start); }, {"set music 2_start"}, true, false},  // the same clip plays on
        {[&] { audio.PauseMusic(); audio.PlayMusic(); }, {"pause music", "music 2_start from start"}, true, false},
        {[&] { audio.SetMusic(click); }, {"set music 0_click"}, false, false},  // another clip stops it
        {[&] { audio.SetLooping(AudioSource::Music, false); audio.PlayMusic(); },
         {"music looping off", "music 0_click from start, once"}, true, false},
        {[&] { audio.FinishMusic(); }, {"music 0_click finished"}, false, false},
        {[&] { audio.StopMusic(); }, {"stop music ignored (not playing)"}, false, false},
        {[&] { audio.SetLooping(AudioSource::Music, true); audio.PlayMusic(); audio.FinishMusic(); },
         {"music looping on", "music 0_click from start", "finish music ignored (not playing once)"}, true, false},
        {[&] { audio.StopMusic(); }, {"stop music"}, false, false},
        {[&] { audio.SetLooping(AudioSource::Effects, true); audio.PlayOneShot(click); audio.StopEffects(); },
         {"effects looping on", "one-shot 0_click, looping", "stop effects"}, false, false},
        {[&] { audio.SetVolume(AudioSource::Music, 0.5f); audio.SetVolume(AudioSource::Effects, 7.0f); },
         {"music volume 0.50", "effects volume 1.00"}, false, false},
    };
    std::size_t seen = 0;
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        steps[i].call();
        // Only the lines from `seen` on belong to this step. If three were recorded before and the
        // step adds two, the slice holds the fourth and fifth.
        std::vector<std::string> added(audio.events.begin() + static_cast<std::ptrdiff_t>(seen), audio.events.end());
        EXPECT_EQ(added, steps[i].events);
        EXPECT_EQ(audio.IsMusicPlaying(), steps[i].playing);
        EXPECT_EQ(audio.IsMusicPaused(), steps[i].paused);
        seen = audio.events.size();
    }
    // The last clip set was the click; neither finishing nor stopping the music clears it.
    EXPECT_EQ(audio.CurrentMusic(), click);
    EXPECT_EQ(audio.Load(Sound("0_click")), click);  // loaded once, found again
}

TEST(NullAudio, WithoutADeviceNothingLoadsAndNothingIsLogged) {
    NullPlatform platform;
    // The services point at the platform's own audio object, so switching `available` off below
    // also affects whoever reaches it through them.
    EXPECT_EQ(platform.Services().audio, &platform.audio);
    platform.audio.available = false;
    LogCapture log;
    AudioClip clip = platform.audio.Load(Sound("0_click"));
    EXPECT_FALSE(clip.Valid());
    EXPECT_FALSE(platform.audio.IsAvailable());
    EXPECT_TRUE(log.Lines().empty());
}

// ---- Both backends --------------------------------------------------------------------------

TEST(AudioBackends, BadFilesAndInvalidClipsChangeNothing) {
    // Each backend goes through the same two parts: files that cannot be loaded cost one error
    // line each, while invalid clips are ignored without a word.
    testing_support::TempFolder tmp("audio-bad");
    const std::string noise = (tmp.Path() / "noise.wav").string();
    // The text opens like a WAV header but no valid sound follows, so the file exists and still
    // fails to decode.
    std::ofstream(noise) << "RIFF but not really a sound";
    const std::string missing = (tmp.Path() / "missing.ogg").string();

    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio sdl;
    ASSERT_TRUE(sdl.IsAvailable());
    NullAudio null;
    struct Backend {
        const char* name;
        IAudio& audio;
        std::vector<std::string> unreadable;  // files that fail to load
    } backends[] = {
        {"sdl", sdl, {missing, noise}},
        {"null", null, {missing}},  // it does not read what it loads
    };
    for (Backend& b : backends) {
        SCOPED_TRACE(b.name);
        for (const std::string& file : b.unreadable) {
            LogCapture log;
            EXPECT_FALSE(b.audio.Load(file).Valid());
            // This is an ASSERT because the next lines index the first entry, which would be out
            // of bounds in an empty log.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines()[0].kind, LogKind::Error);
            EXPECT_NE(log.Lines()[0].message.find(file), std::string::npos) << log.Lines()[0].message;
        }

        AudioClip music = b.audio.Load(Sound("1_level"));
        ASSERT_TRUE(music.Valid());
        b.audio.SetMusic(music);
        b.audio.PlayMusic();
        // A fresh capture starts after the valid load and play, so it holds only what the invalid
        // clips cause.
        LogCapture log;
        // Three kinds of invalid clip: a default one, an id well past the few loaded here, and a
        // negative one.
        for (AudioClip bad : {AudioClip{}, AudioClip{music.id + 50}, AudioClip{-7}}) {
            b.audio.SetMusic(bad);
            b.audio.PlayOneShot(bad);
        }
        EXPECT_EQ(b.audio.CurrentMusic(), music);
        EXPECT_TRUE(b.audio.IsMusicPlaying());
        EXPECT_TRUE(log.Lines().empty());
    }
    // The Mix_ calls look at the real mixer, which only the SDL backend uses. No invalid clip may
    // have reached an effects channel there.
    EXPECT_EQ(OneShotsPlaying(), 0);
    // The mixer still plays the level's music, decoded whole.
    EXPECT_EQ(Mix_GetChunk(SdlAudio::kMusicChannel)->alen, ClipFrames(Sound("1_level")) * 4);
}

// ---- SDL_mixer ------------------------------------------------------------------------------

TEST(SdlAudio, MusicFollowsTheCalls) {
    // Declared before the SdlAudio so that the variable is set when the device opens, and is put
    // back only after the device has closed. The other tests here keep the same order.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    ASSERT_TRUE(audio.IsAvailable());
    EXPECT_EQ(audio.DriverName(), "dummy");
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    // The capture code relies on this rate and channel count when it turns bytes into frames and
    // frames into time.
    EXPECT_EQ(frequency, 44100);
    EXPECT_EQ(channels, 2);

    // Decoded music plays on its own channel, streamed music on the mixer's music stream.
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded");
        // The same steps run over both ways of loading, on one SdlAudio, so the second round also
        // starts from whatever the first left behind.
        auto load = [&](const char* name) { return streamed ? audio.LoadStream(Sound(name)) : audio.Load(Sound(name)); };
        AudioClip level = load("1_level"), start = load("2_start");
        ASSERT_TRUE(level.Valid() && start.Valid());
        EXPECT_NE(level, start);
        // Loading a file again gives back the same clip.
        EXPECT_EQ(load("1_level"), level);
        audio.SetMusic(level);
        audio.StopMusic();
        EXPECT_FALSE(audio.IsMusicPlaying());  // set, not started

        // Each row gives the call and the state expected after it, starting from where the row
        // before ended. Play while paused clears the pause, and a stop forgets it, so a later
        // resume has nothing to continue.
        struct Step {
            const char* name;
            std::function<void()> call;
            bool playing, paused;
        } steps[] = {
            {"play", [&] { audio.PlayMusic(); }, true, false},
            {"pause", [&] { audio.PauseMusic(); }, false, true},
            {"play while paused", [&] { audio.PlayMusic(); }, true, false},
            {"pause and resume", [&] { audio.PauseMusic(); audio.ResumeMusic(); }, true, false},
            {"same clip again", [&] { audio.SetMusic(level); }, true, false},
            {"pause and stop", [&] { audio.PauseMusic(); audio.StopMusic(); }, false, false},
            {"resume after stop", [&] { audio.ResumeMusic(); }, false, false},
            {"play after a paused stop", [&] { audio.PlayMusic(); }, true, false},
            {"another clip", [&] { audio.SetMusic(start); }, false, false},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            step.call();
            EXPECT_EQ(audio.IsMusicPlaying(), step.playing);
            EXPECT_EQ(audio.IsMusicPaused(), step.paused);
            // What the mixer does agrees.
            bool sounding = streamed ? Mix_PlayingMusic() != 0 : Mix_Playing(SdlAudio::kMusicChannel) != 0;
            // SDL_mixer counts paused sound as still playing, so it should report activity in both
            // states and none once stopped.
            EXPECT_EQ(sounding, step.playing || step.paused);
            // The pause flag is compared only while there is sound to hold; a stopped source is
            // covered by the check above.
            if (step.playing || step.paused) {
                EXPECT_EQ(streamed ? Mix_PausedMusic() != 0 : Mix_Paused(SdlAudio::kMusicChannel) != 0, step.paused);
            }
        }
        EXPECT_EQ(audio.CurrentMusic(), start);
        EXPECT_EQ(OneShotsPlaying(), 0);
        audio.PlayOneShot(start);  // a stream is no one-shot
        // The decoded clip takes one effects channel, while the streamed one is refused and takes
        // none.
        EXPECT_EQ(OneShotsPlaying(), streamed ? 0 : 1);
        // Clears the decoded round's one-shot, which would otherwise still be sounding when the
        // streamed round expects no effects.
        audio.StopEffects();
    }
}

TEST(SdlAudio, MusicPlayedOnceRunsOut) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    AudioClip click = audio.Load(Sound("0_click"));  // 80 ms
    audio.SetMusic(click);
    // Looping is switched off before the music starts, so that this play runs once.
    audio.SetLooping(AudioSource::Music, false);
    audio.PlayMusic();
    // The dummy driver takes its buffers at about the pace of a real device, so the clip needs its
    // time to end. The deadline keeps a clip that never ends from hanging the test.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (audio.IsMusicPlaying() && std::chrono::steady_clock::now() < give_up) SDL_Delay(10);
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Running out is not a pause, and the clip stays set afterwards.
    EXPECT_FALSE(audio.IsMusicPaused());
    EXPECT_EQ(audio.CurrentMusic(), click);
}

TEST(SdlAudio, OneShotsOverlapAndTheOldestMakesWay) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    // The length matters: a clip that ended during the test would free its channel, and the counts
    // and the order of replacement below would no longer hold.
    AudioClip start = audio.Load(Sound("2_start")), level = audio.Load(Sound("1_level"));  // both last long
    audio.SetMusic(level);
    audio.PlayMusic();
    audio.PlayOneShot(start);
    audio.PlayOneShot(start);  // a quick second click is heard over the first
    EXPECT_EQ(OneShotsPlaying(), 2);

    // Two are already sounding, so the count starts at 2 and fills exactly the channels that are
    // left.
    for (int i = 2; i < IAudio::kMaxOneShots; ++i) audio.PlayOneShot(start);
    EXPECT_EQ(OneShotsPlaying(), IAudio::kMaxOneShots);
    // The chunk's address serves as a mark: a channel whose chunk equals this one still plays the
    // first clip.
    Mix_Chunk* startChunk = Mix_GetChunk(SdlAudio::kMusicChannel + 1);
    // Full: each new one-shot takes the channel whose clip began first, in the order they began.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        // After the first extra one-shot channel 1 holds the level clip, after the second channels
        // 1 and 2 do. Channels above n must still hold the start clip.
        audio.PlayOneShot(level);
        EXPECT_EQ(OneShotsPlaying(), IAudio::kMaxOneShots);
        for (int c = 1; c <= IAudio::kMaxOneShots; ++c)
            EXPECT_EQ(Mix_GetChunk(SdlAudio::kMusicChannel + c) == startChunk, c > n) << "channel " << c;
    }
    EXPECT_TRUE(audio.IsMusicPlaying());  // no one-shot takes the music's channel

    // A volume below the range is cut to 0.
    audio.SetVolume(AudioSource::Music, -3.0f);
    audio.SetVolume(AudioSource::Effects, 0.5f);  // leaves the music's volume alone
    EXPECT_EQ(audio.Volume(AudioSource::Music), 0.0f);
    EXPECT_EQ(audio.Volume(AudioSource::Effects), 0.5f);
    // Passing -1 asks for the volume without changing it. The mixer's scale ends at 128, so 0.5
    // reads back as 64 on the effects channels below.
    EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel, -1), 0);
    for (int c = 1; c <= IAudio::kMaxOneShots; ++c) EXPECT_EQ(Mix_Volume(SdlAudio::kMusicChannel + c, -1), 64);

    audio.StopEffects();
    EXPECT_EQ(OneShotsPlaying(), 0);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST(SdlAudio, LoadsOggVorbisWhole) {
    testing_support::TempFolder tmp("audio-ogg");
    const std::string file = (tmp.Path() / "tone.ogg").string();
    // 4410 frames are a tenth of a second. Without the encoder there is no file to test with, so
    // the test is skipped, not failed.
    if (!WriteOggTone(file, 4410)) GTEST_SKIP() << "libvorbisenc is not installed";
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    LogCapture log;
    AudioClip tone = audio.Load(file);
    ASSERT_TRUE(tone.Valid());
    // A clip does not show its decoded data, so it is played as music to reach the chunk through
    // the mixer's channel.
    audio.SetMusic(tone);
    audio.PlayMusic();
    ASSERT_NE(Mix_GetChunk(SdlAudio::kMusicChannel), nullptr);
    // The file is mono, but the mixer converts it to its own stereo format: 4410 frames at 4 bytes
    // make 17640.
    EXPECT_EQ(Mix_GetChunk(SdlAudio::kMusicChannel)->alen, 4410u * 4);  // every frame, in stereo
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SdlAudio, WithoutADeviceOneWarningThenSilence) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The capture has to exist before the SdlAudio, because the warning comes from its
    // constructor.
    LogCapture log;
    SdlAudio audio;
    EXPECT_FALSE(audio.IsAvailable());
    EXPECT_EQ(audio.DriverName(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].kind, LogKind::Warning);

    // From here on every call meets a missing device and an invalid clip. None may crash or log,
    // so the count at the end is still the constructor's single warning.
    AudioClip clip = audio.Load(Sound("0_click"));
    EXPECT_FALSE(clip.Valid());
    audio.SetMusic(clip);
    audio.PlayMusic();
    audio.PlayOneShot(clip);
    audio.PauseMusic();
    audio.ResumeMusic();
    audio.SetVolume(AudioSource::Effects, 0.3f);
    audio.StopEffects();
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_FALSE(audio.CurrentMusic().Valid());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SdlAudio, OnlyOneHoldsTheMixer) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto first = std::make_unique<SdlAudio>();
    ASSERT_TRUE(first->IsAvailable());
    AudioClip click = first->Load(Sound("0_click"));
    first->SetMusic(click);
    first->PlayMusic();
    {
        // The block ends the second object's life while the first still plays, so its destructor
        // is put to the test as well as its refusal.
        LogCapture log;
        SdlAudio second;
        EXPECT_FALSE(second.IsAvailable());
        EXPECT_EQ(log.Count(LogKind::Warning), 1);
    }
    EXPECT_TRUE(first->IsMusicPlaying());  // the refused one closed nothing
    // Destroying the holder releases the mixer, and the third can then open it.
    first.reset();
    SdlAudio third;
    EXPECT_TRUE(third.IsAvailable());
}

TEST(SdlAudio, HeadlessPlatformsUseTheSilentDriverUnlessTold) {
    testing_support::TempFolder tmp("audio-platform");
    const std::string raw = (tmp.Path() / "out.raw").string();
    // Gives the disk case a file in the temporary folder to write to.
    ScopedEnv output("SDL_DISKAUDIOFILE", raw.c_str());
    struct Case {
        const char* environment;
        const char* driver;
    } cases[] = {{nullptr, "dummy"}, {"disk", "disk"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnv driver("SDL_AUDIODRIVER", c.environment);
        // The platform is made anew for each case, after the variable is set, as the driver is
        // chosen when the audio opens.
        SdlPlatform platform{SdlOptions{.headless = true}};
        ASSERT_EQ(platform.Services().audio, &platform.Audio());
        EXPECT_TRUE(platform.Audio().IsAvailable());
        EXPECT_EQ(platform.Audio().DriverName(), c.driver);
    }
}

// ---- What the mixer wrote -------------------------------------------------------------------

// Plays `file` looping on the disk driver for `rounds` periods; the captured samples from the
// clip's first frame on (interleaved stereo), and the period in frames.
std::vector<std::int16_t> CaptureLoop(const std::string& file, bool streamed, int rounds, std::size_t& period) {
    DiskCapture capture(true);
    // Held by pointer so the device can be closed, and the file completed, before the samples are
    // read.
    auto audio = std::make_unique<SdlAudio>();
    EXPECT_EQ(audio->DriverName(), "disk");
    std::size_t silent = 0;
    // Measuring the clip needs the open mixer, so it comes after the SdlAudio is made. `silent` is
    // kept for finding the clip's true start later.
    period = ClipFrames(file, &silent);
    audio->SetMusic(streamed ? audio->LoadStream(file) : audio->Load(file));
    // The mixer writes silence even with nothing playing, so the wait counts from the size the
    // file has just before the music starts.
    std::uintmax_t before = capture.Bytes();
    audio->PlayMusic();
    // The function returns a value, which rules out ASSERT here; the failure is recorded and
    // whatever was captured is still returned.
    if (!capture.WaitFor(before, static_cast<std::size_t>(rounds) * period)) ADD_FAILURE() << "the capture stopped";
    audio.reset();
    std::vector<std::int16_t> samples = capture.Samples();
    std::size_t first = 0;
    while (first < samples.size() && samples[first] == 0) ++first;
    // The first non-zero sample lies `silent` frames into the clip, so the start is that many
    // frames earlier. With 3 silent frames and the first sound at sample 2007, that is frame 1003
    // - 3 = 1000, or sample 2000. Going through frames also keeps the start on a left sample.
    first = first / 2 >= silent ? 2 * (first / 2 - silent) : 0;
    return {samples.begin() + static_cast<std::ptrdiff_t>(first), samples.end()};
}

// Every frame after the first round must equal the one a period earlier: a gap or a restart at a
// buffer's edge would shift the rounds apart.
void ExpectRoundsRepeat(const std::vector<std::int16_t>& samples, std::size_t period, std::size_t rounds) {
    // The first round is only the reference, so one period more than `rounds` is needed. A failed
    // ASSERT leaves just this helper, not the test that called it.
    ASSERT_GE(samples.size() / 2, (rounds + 1) * period) << "too little was written";
    // Silence would repeat perfectly, so the first round must contain real sound.
    EXPECT_GT(Peak(samples, 0, 2 * period), 1000);
    std::size_t mismatches = 0, firstMismatch = 0;
    // With a period of 1000 frames and 2 rounds, samples 2000 to 5999 are each compared with the
    // one 2000 samples before.
    for (std::size_t i = 2 * period; i < 2 * (rounds + 1) * period; ++i) {
        // The counter goes up only when the samples differ, and only the first difference stores
        // its frame.
        if (samples[i] != samples[i - 2 * period] && mismatches++ == 0) firstMismatch = i / 2;
    }
    EXPECT_EQ(mismatches, 0u) << "first at frame " << firstMismatch << " of the music";
}

TEST(SdlAudioDisk, LoopingMusicRepeatsWithoutAGap) {
    for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed" : "decoded");
        std::size_t period = 0;
        // Five rounds are awaited though the comparison uses three, which leaves room for the
        // delay before the music starts.
        std::vector<std::int16_t> samples = CaptureLoop(Sound("0_click"), streamed, 5, period);
        // ClipFrames gives 0 for an unreadable clip, and a period of 0 would make the comparison
        // pass without comparing anything.
        ASSERT_GT(period, 1000u);
        ExpectRoundsRepeat(samples, period, 2);
    }
}

// The game's music streams from Ogg Vorbis: it decodes to its whole period and runs on across the
// seam as smoothly as anywhere inside the music.
TEST(SdlAudioDisk, StreamedOggMusicLoopsWithoutAGapOrClick) {
    for (const char* name : {"1_level", "2_start"}) {
        SCOPED_TRACE(name);
        const std::string file = Sound(name);
        // Sound falls back to a WAV file, which would let this test pass without any Vorbis
        // decoding.
        ASSERT_EQ(fs::path(file).extension(), ".ogg");
        std::size_t period = 0;
        std::vector<std::int16_t> samples = CaptureLoop(file, true, 3, period);
        ASSERT_GT(period, 44100u);
        // Checked again here because the helper's own ASSERT does not stop this test, and the
        // steps below read up to 63 frames past the second seam.
        ASSERT_GE(samples.size() / 2, 3 * period) << "too little was written";
        ExpectRoundsRepeat(samples, period, 2);
        // A click is a jump between neighbouring samples at the seam; the music's own steps,
        // taken over the same number of frames on either side, bound it.
        auto step = [&](std::size_t frame) { return std::abs(samples[2 * frame] - samples[2 * frame - 2]); };
        for (std::size_t seam : {period, 2 * period}) {
            // The seam's own step is left out of the bound it is measured against. The floor of 64
            // keeps a near-silent passage from failing on a tiny, inaudible step.
            int around = 0;
            for (std::size_t f = seam - 64; f < seam + 64; ++f)
                if (f != seam) around = std::max(around, step(f));
            EXPECT_LE(step(seam), std::max(around, 64)) << "at the seam after frame " << seam;
        }
    }
}

TEST(SdlAudioDisk, MusicAndOverlappingOneShotsAreHeard) {
    DiskCapture capture;
    auto audio = std::make_unique<SdlAudio>();
    ASSERT_EQ(audio->DriverName(), "disk");
    std::vector<AudioClip> clips;
    for (const char* name : {"0_click", "1_level", "2_start", "3_pickup"}) {
        clips.push_back(audio->Load(Sound(name)));
        EXPECT_TRUE(clips.back().Valid()) << name;
    }
    audio->SetMusic(clips[1]);
    std::uintmax_t before = capture.Bytes();
    audio->PlayMusic();
    audio->PlayOneShot(clips[0]);
    audio->PlayOneShot(clips[0]);
    audio->PlayOneShot(clips[3]);
    // Two clicks and a pickup, counted at once because the click is short and soon frees its
    // channels.
    EXPECT_EQ(OneShotsPlaying(), 3);
    // Half a second of output, 22050 frames.
    ASSERT_TRUE(capture.WaitFor(before, 44100 / 2));
    audio.reset();

    std::vector<std::int16_t> samples = capture.Samples();
    // `before` is in bytes and a sample takes two, so halving it gives the first sample written
    // after the music and effects were started.
    EXPECT_GT(Peak(samples, static_cast<std::size_t>(before / 2)), 1000);
}
