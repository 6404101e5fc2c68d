// soundsynth: turns a score (tools/sounds/*.score) into a mono clip: 16-bit WAV, or Ogg Vorbis
// when the output's name ends in .ogg (the music, which would be large as WAV).
// Usage: soundsynth SCORE OUT.wav|OUT.ogg
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

#include "OggWriter.h"
#include "Synth.h"

namespace {

void Put16(std::ofstream& f, std::uint16_t v) { f.put(char(v & 0xff)).put(char(v >> 8)); }
void Put32(std::ofstream& f, std::uint32_t v) { Put16(f, std::uint16_t(v & 0xffff)); Put16(f, std::uint16_t(v >> 16)); }

bool WriteWav(const char* path, const std::vector<float>& samples, int rate) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    Put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, 1);  // mono
    Put32(f, std::uint32_t(rate));
    Put32(f, std::uint32_t(rate * 2));
    Put16(f, 2);
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, bytes);
    for (float x : samples) {
        float c = x < -1 ? -1 : x > 1 ? 1 : x;
        Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 32767)));
    }
    return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundsynth SCORE OUT.wav|OUT.ogg\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    synth::Score score;
    std::string error;
    if (!in || !synth::ParseScore(text.str(), score, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], in ? error.c_str() : "cannot read the file");
        return 1;
    }
    const std::string_view out = argv[2];
    const bool ogg = out.size() > 4 && out.substr(out.size() - 4) == ".ogg";
    // Quality 0.4 (about 100 kbit/s for mono): no audible loss on these soft timbres.
    const std::vector<float> samples = synth::Render(score);
    if (!(ogg ? synth::WriteOgg(argv[2], samples, score.sampleRate, 0.4f)
              : WriteWav(argv[2], samples, score.sampleRate))) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
