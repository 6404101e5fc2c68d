#pragma once
// A throw-away asset root for tests: write prefab texts and small PNG pictures into it.
#include <filesystem>
#include <fstream>
#include <string>


#include "platform/Platform.h"
#include "tests/support/TempFolder.h"
#include "platform/sdl/SdlImageCodec.h"

namespace testing_support {

class TempAssets {
public:
    std::string Root() const { return m_root.string(); }
    tr::SdlImageCodec& Codec() { return m_codec; }

    /// Writes a text file at a path relative to the root.
    void Write(const std::string& relative, const std::string& text) {
        auto p = m_root / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    /// Writes a w x h PNG filled with one colour.
    void Picture(const std::string& relative, int w, int h, tr::Rgba8 c = {255, 255, 255, 255}) {
        auto p = m_root / relative;
        std::filesystem::create_directories(p.parent_path());
        tr::DecodedImage img{w, h, {}};
        for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
        m_codec.SavePng(p.string(), img);
    }

private:
    TempFolder m_folder{"assets"};
    std::filesystem::path m_root = m_folder.Path();
    tr::SdlImageCodec m_codec;
};

}  // namespace testing_support
