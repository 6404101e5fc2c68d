#pragma once
// The floor the start-up and level benchmarks measure against: reading and decoding, one after
// the other on this thread, exactly the pictures a frame drew.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/runner/Engine.h"
#include "platform/sdl/SdlImageCodec.h"

namespace bench {

/// The loaded pictures the engine's last frame drew.
inline std::vector<tr::SpritePtr> DrawnSprites(tr::Engine& engine) {
    std::set<const tr::Texture*> drawn;
    for (const tr::DrawCommand& cmd : engine.LastDrawList().Commands())
        if (cmd.texture) drawn.insert(cmd.texture.get());
    std::vector<tr::SpritePtr> out;
    for (const tr::SpritePtr& s : engine.Assets().LoadedSprites())
        if (drawn.count(s->texture.get())) out.push_back(s);
    return out;
}

/// Milliseconds to read and decode these pictures serially; `decoded` counts those with a file.
inline double SerialDecodeMs(tr::Engine& engine, const std::vector<tr::SpritePtr>& sprites, int* decoded = nullptr) {
    std::vector<std::pair<std::string, tr::SpritePtr>> files;
    for (const tr::SpritePtr& s : sprites)
        if (auto f = engine.Assets().FileFor(s->path, ".png")) files.emplace_back(*f, s);
    tr::SdlImageCodec codec;
    std::vector<tr::Rgba8> pixels;
    std::string error;
    auto start = std::chrono::steady_clock::now();
    for (auto& [file, sprite] : files) {
        pixels = {};
        codec.LoadPngPixels(file, sprite->Width(), sprite->Height(), pixels, error);
        benchmark::DoNotOptimize(pixels.data());
    }
    if (decoded) *decoded = static_cast<int>(files.size());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
