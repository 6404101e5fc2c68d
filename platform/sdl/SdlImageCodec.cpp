/*
 * Reads PNG files into memory and writes pictures back out. Both loaders first take the whole file
 * through ReadWholeFile and PngProblem, and only then decode. LoadPng uses SDL_image and takes the
 * picture's size from the file, while LoadPngPixels uses libpng and accepts only the size the
 * caller expects. Loading reports failures through the error string, saving through the log. The
 * object holds no state between calls.
 */
#include "platform/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/PngCheck.h"

namespace tr {

SdlImageCodec::SdlImageCodec() {
    static std::once_flag started;
    std::call_once(started, [] {
        // IMG_Init returns the set of formats that are ready, so the PNG bit is tested. A failure
        // is only a warning, as LoadPngPixels does not go through SDL_image.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) Log::Warning(std::string("PNG support: ") + IMG_GetError());
    });
}

namespace {

// No PNG within the picture limits is near this large; a bigger file is not read into memory.
constexpr std::uintmax_t kMaxPngFileBytes = 256u << 20;

// Asks for the size first, so an oversized file is refused before any memory is taken. The read
// must deliver exactly that many bytes, so a file that shrinks in between fails. An empty file
// passes as an empty buffer and is left to PngProblem.
bool ReadWholeFile(const std::string& file, std::string& out, std::string& error) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot open " + file + ": " + ec.message();
        return false;
    }
    if (size > kMaxPngFileBytes) {
        error = file + " is " + std::to_string(size) + " bytes, too large for a picture";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    out.resize(static_cast<std::size_t>(size));
    if (!in || !in.read(out.data(), static_cast<std::streamsize>(out.size()))) {
        error = "cannot read " + file;
        return false;
    }
    return true;
}

}  // namespace

bool SdlImageCodec::LoadPng(const std::string& file, DecodedImage& out, std::string& error) {
    // The decoder only ever sees bytes that were checked whole and within the size limits.
    std::string bytes;
    if (!ReadWholeFile(file, bytes, error)) return false;
    if (std::string problem = PngProblem(bytes); !problem.empty()) {
        error = file + (problem == "not a PNG" ? " is " : ": ") + problem;
        return false;
    }
    // The stream borrows bytes, which must stay alive and unchanged until decoding ends. The file
    // limit of 268435456 bytes keeps the cast to int in range.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = "cannot read " + file + ": " + SDL_GetError();
        return false;
    }
    // The 1 hands the stream over: SDL_image closes it on success and on failure.
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) {
        error = "cannot decode " + file + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the byte order R, G, B, A on any machine, whatever format the decoder chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + file + ": " + SDL_GetError();
        return false;
    }
    SDL_LockSurface(rgba);
    // The result is first touched here, after the last possible failure, so a failed load leaves
    // it as it was.
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.resize(rowBytes * rgba->h);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Copies row by row because the surface's pitch may be longer than a row, while the result
        // is tightly packed.
        std::memcpy(out.rgba.data() + rowBytes * y, src + static_cast<std::size_t>(rgba->pitch) * y, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

bool SdlImageCodec::LoadPngPixels(const std::string& file, int width, int height, std::vector<Rgba8>& out,
                                  std::string& error) {
    static_assert(sizeof(Rgba8) == 4, "pixels are written as packed RGBA8");
    std::string bytes;
    if (!ReadWholeFile(file, bytes, error)) return false;
    if (std::string problem = PngProblem(bytes); !problem.empty()) {
        error = file + (problem == "not a PNG" ? " is " : ": ") + problem;
        return false;
    }
    // libpng needs the structure zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = "cannot decode " + file + ": " + image.message;
        return false;
    }
    // Compared before out is resized, so a picture of another size leaves the caller's pixels
    // alone.
    if (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height) {
        error = file + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", not " +
                std::to_string(width) + "x" + std::to_string(height);
        // Reading the header allocated decoder state, which leaving early must release.
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, because that step fills in the file's own format; libpng
    // converts to the one set here.
    image.format = PNG_FORMAT_RGBA;
    out.resize(static_cast<std::size_t>(width) * height);
    // A stride of 0 means packed rows, top down. On success this call also frees the decoder
    // state, so the normal return needs no png_image_free.
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        error = "cannot decode " + file + ": " + image.message;
        // Rows may already be written when decoding fails; clearing keeps a partial picture from
        // the caller.
        out.clear();
        png_image_free(&image);
        return false;
    }
    return true;
}

bool SdlImageCodec::SavePng(const std::string& file, const DecodedImage& image) {
    // The surface below reads height times pitch bytes from the vector without knowing its length,
    // so the size must match exactly: 2x3 needs 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        Log::Error("save png " + file + ": " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                   " picture with " + std::to_string(image.rgba.size()) + " bytes");
        return false;
    }
    // SDL only reads the pixels here; the surface borrows them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("save png " + file + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) Log::Error("save png " + file + ": " + IMG_GetError());
    // Frees only the surface; the pixels still belong to the image.
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace tr
