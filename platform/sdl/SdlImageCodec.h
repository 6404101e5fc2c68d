#pragma once
// PNG reading and writing through SDL_image; needs no window or video subsystem.
#include "platform/Platform.h"

namespace tr {

class SdlImageCodec final : public IImageCodec {
public:
    /// Starts SDL_image's PNG support (once per process); usable on its own.
    SdlImageCodec();

    /// Decodes a PNG to 8-bit RGBA in byte order R, G, B, A, rows top down; on failure returns
    /// false with the reason in `error` and logs nothing.
    bool LoadPng(const std::string& file, DecodedImage& out, std::string& error) override;
    /// Writes an RGBA picture (rows top down) as a PNG; false with an error line when the
    /// picture's size does not match its pixels or the file cannot be written.
    bool SavePng(const std::string& file, const DecodedImage& image) override;
    /// Decodes with libpng straight into the texture's pixels: one write of each pixel, no
    /// intermediate picture. Safe on several threads at once.
    bool LoadPngPixels(const std::string& file, int width, int height, std::vector<Rgba8>& out, std::string& error) override;
};

}  // namespace tr
