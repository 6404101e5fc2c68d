#pragma once
// Checks a PNG's bytes before a decoder sees them: the picture size from its header within the
// limits below, and every chunk whole up to the closing one. A decoder handed a file cut short
// reads past its end, and some then never stop; a header can ask for gigabytes in a few bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tr {

/// No side of a picture may be longer than this.
inline constexpr int kMaxPictureSide = 8192;
/// Pixels one decoded picture may have (4 bytes each).
inline constexpr std::uint64_t kMaxPicturePixels = std::uint64_t(8192) * 4096;

/// Width and height from the first 24 bytes of a PNG (signature, then the IHDR chunk); false
/// when the bytes do not start like one or give a zero side.
bool ReadPngHeaderSize(std::string_view bytes, std::uint32_t& width, std::uint32_t& height);
/// Why a picture of this size is refused, or empty when it is within the limits.
std::string PictureSizeProblem(std::uint64_t width, std::uint64_t height);
/// Why the bytes are not a whole PNG within the limits, or empty when they are.
std::string PngProblem(std::string_view bytes);

}  // namespace tr
