/*
 * Reads a PNG's size from its fixed header position, checks it against the limits, then hops from
 * chunk to chunk by their lengths until the closing one. No picture data is decoded, and the first
 * problem met is returned as text.
 */
#include "engine/render/PngCheck.h"

#include <algorithm>

namespace tr {
namespace {

constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// The caller makes sure four bytes exist at this offset. The cast to unsigned char keeps bytes
// above 127 from being sign-extended.
std::uint32_t Be32(std::string_view b, std::size_t at) {
    auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}

// A chunk type as text for a message; damaged bytes shown as '?'.
std::string TypeName(std::string_view type) {
    std::string out(type);
    for (char& c : out)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c = '?';
    return out;
}

}  // namespace

bool ReadPngHeaderSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height) {
    // The length test comes first because the reads below reach byte 23.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, reinterpret_cast<const unsigned char*>(bytes.data())) ||
        bytes.substr(12, 4) != "IHDR")
        return false;
    width = Be32(bytes, 16);
    height = Be32(bytes, 20);
    return width > 0 && height > 0;
}

std::string PictureSizeProblem(std::uint64_t width, std::uint64_t height) {
    std::string size = std::to_string(width) + "x" + std::to_string(height);
    if (width > std::uint64_t(kMaxPictureSide) || height > std::uint64_t(kMaxPictureSide))
        return "the picture is " + size + " pixels, more than " + std::to_string(kMaxPictureSide) + " on a side";
    // The sides are already limited, so this product cannot overflow. 8192x4096 just passes;
    // 8192x8192 is refused.
    if (width * height > kMaxPicturePixels)
        return "the picture is " + size + " pixels, more than " + std::to_string(kMaxPicturePixels) + " in all";
    return {};
}

std::string PngProblem(std::string_view bytes) {
    std::uint32_t width = 0, height = 0;
    if (!ReadPngHeaderSize(bytes, width, height)) return "not a PNG";
    if (std::string problem = PictureSizeProblem(width, height); !problem.empty()) return problem;
    // Each chunk: a 4-byte length, a 4-byte type, the data, a 4-byte checksum.
    std::size_t at = 8;
    while (at + 8 <= bytes.size()) {
        std::uint64_t length = Be32(bytes, at);
        std::string_view type = bytes.substr(at + 4, 4);
        // The 12 covers length, type and checksum. The 64-bit length keeps the sum from wrapping.
        if (length > 0x7fffffffu || at + 12 + length > bytes.size())
            return "cut short in its " + TypeName(type) + " chunk at byte " + std::to_string(at);
        if (type == "IEND") return {};
        // An IHDR with 13 data bytes at 8 leads to 8 + 12 + 13 = 33.
        at += 12 + static_cast<std::size_t>(length);
    }
    return "cut short after byte " + std::to_string(at) + " (no IEND chunk)";
}

}  // namespace tr
