// The image codec decoding a damaged PNG to pixels.
#include "platform/sdl/SdlImageCodec.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tr::SdlImageCodec codec;
    std::string file = fuzz::WriteInput("decode.png", data, size);
    tr::DecodedImage image;
    std::string error;
    codec.LoadPng(file, image, error);
    return 0;
}
