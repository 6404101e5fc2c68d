#pragma once
// A software blend for pictures with soft edges drawn straight into a window's surface: SDL's
// own blitter for a tinted, translucent picture works through every channel with divisions,
// several times slower than this.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace tr {

/// Turns 0xAARRGGBB pixels with straight alpha into premultiplied ones, in place.
void Premultiply(std::vector<std::uint32_t>& pixels);

/// Blends `w` x `h` premultiplied 0xAARRGGBB pixels of `src`, tinted by `tint` (each channel
/// multiplied, alpha too), over the 0x..RRGGBB pixels of `dst` (pitches in pixels), as SDL's
/// modulated blend does, to within a step or two per channel.
void BlendOver(std::uint32_t* dst, int dstPitch, const std::uint32_t* src, int srcPitch, int w, int h, Rgba8 tint);

}  // namespace tr
