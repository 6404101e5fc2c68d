// The look at a sound file's structure the asset check and the game use to name a damaged clip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/assets/SoundFile.h"

using namespace tr;

namespace {

// Writes the low byte first, as RIFF wants its numbers, and keeps just the lowest bytes asked for:
// Le(44100, 4), 0xAC44, gives 44 AC 00 00.
std::string Le(std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// The size field counts the body without its padding, while an odd body still gets one zero byte
// so that the next chunk starts at an even offset. Body "abc" stores size 3 but takes 4 + 4 + 3 +
// 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le(static_cast<std::uint32_t>(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// The 16-byte body of a PCM format chunk. The byte rate and the frame size are derived from the
// other three, so a case that spoils one value stays consistent with itself: 1 channel at 44100
// and 16 bits gives 88200 bytes a second and 2 bytes a frame.
std::string Format(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits) {
    return Chunk("fmt ", Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                             Le(channels * bits / 8, 2) + Le(bits, 2));
}

// The RIFF size leaves out its own 8-byte header but counts "WAVE", hence the 4.
std::string Wav(const std::string& chunks) { return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks; }

TEST(SoundFile, NamesWhatIsWrongWithAClip) {
    const std::string fmt = Format(1, 44100, 16), data = Chunk("data", std::string(64, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
        const char* ext;
        std::string fault;  // "" for a sound clip
    };
    // Most cases spoil one thing in the plain clip. The cut at 60 leaves 12 + 24 + 8 bytes of
    // headers and 16 of the 64 data bytes. The Ogg bytes are given with their length, since a
    // plain literal would end at the zero.
    const Case cases[] = {
        {"plain", Wav(fmt + data), ".wav", ""},
        {"an odd chunk padded before the data", Wav(fmt + Chunk("LIST", "abc") + data), ".wav", ""},
        {"data cut short", Wav(fmt + data).substr(0, 60), ".wav", "its 'data' chunk runs past the end of the file"},
        {"not a WAV", "garbage", ".wav", "not a RIFF/WAVE file"},
        {"empty", "", ".wav", "not a RIFF/WAVE file"},
        {"no format", Wav(data), ".wav", "its data comes before any format chunk"},
        {"no data", Wav(fmt), ".wav", "it has no data chunk"},
        {"no channels", Wav(Format(0, 44100, 16) + data), ".wav", "it has 0 channels"},
        {"no rate", Wav(Format(2, 0, 16) + data), ".wav", "its sample rate is 0"},
        {"odd sample size", Wav(Format(2, 44100, 12) + data), ".wav", "it has 12 bits a sample"},
        {"cut inside a chunk header", Wav(fmt) + "dat", ".wav", "it ends inside a chunk header"},
        {"Ogg", std::string("OggS\0\2", 6) + std::string(40, '\0'), ".ogg", ""},
        {"not an Ogg", Wav(fmt + data), ".ogg", "not an Ogg file"},
    };
    for (const Case& c : cases) EXPECT_EQ(SoundFault(c.bytes, c.bytes.size(), c.ext), c.fault) << c.what;
}

// Only the start of a long clip is read: a data chunk that ends inside the whole file is sound.
TEST(SoundFile, ReadsOnlyTheStartOfALongClip) {
    // 44 bytes that promise a million more. The RIFF size written here is just 28, and the clip
    // must still pass.
    std::string head = Wav(Format(2, 44100, 16)) + "data" + Le(1000000, 4);
    EXPECT_EQ(SoundFault(head, head.size() + 1000000, ".wav"), "");
    // One byte short of what the data chunk declares, the nearest size that must fail.
    EXPECT_EQ(SoundFault(head, head.size() + 999999, ".wav"), "its 'data' chunk runs past the end of the file");
    EXPECT_EQ(SoundFileFault("no/such/file.wav"), "cannot be read");
}

}  // namespace
