/*
 * Judges a WAV or OGG clip by its header bytes, without decoding any samples. SoundFileFault reads
 * at most the first 64 KiB from disk and hands them to SoundFault with the file's full length and
 * extension, which pick the test to run. The result is a text, empty when no fault was found.
 */
#include "engine/assets/SoundFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tr {
namespace {

// Enough for the header chunks of any clip the game ships.
constexpr std::size_t kHeadBytes = 64 * 1024;

// Reads a little-endian number by starting at its last byte and shifting towards the first: bytes
// 44 AC give 0xAC44 = 44100. The caller checks beforehand that at + bytes lies inside b; more than
// 4 bytes would not fit the result.
std::uint32_t Le(std::string_view b, std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

std::string WavFault(std::string_view b, std::uint64_t size) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return "not a RIFF/WAVE file";
    bool format = false;
    std::uint64_t at = 12;
    for (; at + 8 <= b.size(); ) {
        std::string_view id = b.substr(static_cast<std::size_t>(at), 4);
        std::uint64_t length = Le(b, static_cast<std::size_t>(at) + 4, 4), body = at + 8;
        // Measured against the whole file, not the part read, so a data chunk longer than the head
        // passes. The subtraction cannot wrap: body <= b.size() <= size holds here.
        if (length > size - body) return "its '" + std::string(id) + "' chunk runs past the end of the file";
        if (id == "fmt ") {
            if (length < 16 || body + 16 > b.size()) return "its format chunk is too short";
            auto f = static_cast<std::size_t>(body);
            std::uint32_t channels = Le(b, f + 2, 2), rate = Le(b, f + 4, 4), bits = Le(b, f + 14, 2);
            if (channels < 1 || channels > 8) return "it has " + std::to_string(channels) + " channels";
            if (rate == 0) return "its sample rate is 0";
            if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return "it has " + std::to_string(bits) + " bits a sample";
            format = true;
        } else if (id == "data") {
            return format ? "" : "its data comes before any format chunk";
        }
        at = body + length + (length & 1);  // chunks are padded to even sizes
    }
    if (at + 8 <= size) return format ? "" : "it has no format chunk near its start";  // only the start was read
    if (at < size) return "it ends inside a chunk header";
    return format ? "it has no data chunk" : "it has no format chunk";
}

}  // namespace

std::string SoundFault(std::string_view head, std::uint64_t size, std::string_view extension) {
    // WavFault subtracts offsets within head from size, so size must not be the smaller of the
    // two.
    if (size < head.size()) size = head.size();
    if (extension == ".wav") return WavFault(head, size);
    // The explicit length 5 keeps the zero byte in the comparison; a plain literal would end
    // before it and match no file.
    if (extension == ".ogg") return head.size() < 27 || head.substr(0, 5) != std::string_view("OggS\0", 5) ? "not an Ogg file" : "";
    return "not a sound file";
}

std::string SoundFileFault(const std::string& file) {
    std::error_code ec;
    std::uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return "cannot be read";
    std::string head(static_cast<std::size_t>(std::min<std::uint64_t>(size, kHeadBytes)), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // The read may deliver fewer bytes than asked for; the zero filling behind them must not be
    // taken for file content.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return SoundFault(head, size, std::filesystem::path(file).extension().string());
}

}  // namespace tr
