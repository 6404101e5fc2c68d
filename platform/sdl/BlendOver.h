#pragma once
// A software blend for pictures with soft edges drawn straight into a window's surface: SDL's
// own blitter for a tinted, translucent picture works through every channel with divisions,
// several times slower than this.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "platform/sdl/Letterbox.h"

namespace tr {

/// Turns 0xAARRGGBB pixels with straight alpha into premultiplied ones, in place.
void Premultiply(std::vector<std::uint32_t>& pixels);

/// Blends `w` x `h` premultiplied 0xAARRGGBB pixels of `src`, tinted by `tint` (each channel
/// multiplied, alpha too), over the 0x..RRGGBB pixels of `dst` (pitches in pixels), as SDL's
/// modulated blend does, to within a step or two per channel.
void BlendOver(std::uint32_t* dst, int dstPitch, const std::uint32_t* src, int srcPitch, int w, int h, Rgba8 tint);

/// The same for a picture scaled with bilinear filtering: `src` (srcWidth x srcHeight) stretched
/// over `to` (screen pixels, may be fractional), blending only the screen pixels of `area`, which
/// must lie inside the screen.
void BlendScaledOver(std::uint32_t* screen, int pitch, const PixelRect& area, const Rect& to, const std::uint32_t* src,
                     int srcWidth, int srcHeight, Rgba8 tint);

/// The same for a turned (or mirrored, or slanted) picture: `src` laid over the parallelogram
/// whose top-left corner is `origin` and whose sides run along `across` (the picture's top edge)
/// and `down` (its left edge), in screen pixels; only the screen pixels of `area`, which must lie
/// inside the screen, whose centres fall inside it are blended.
void BlendTurnedOver(std::uint32_t* screen, int pitch, const PixelRect& area, Vec2 origin, Vec2 across, Vec2 down,
                     const std::uint32_t* src, int srcWidth, int srcHeight, Rgba8 tint);

}  // namespace tr
