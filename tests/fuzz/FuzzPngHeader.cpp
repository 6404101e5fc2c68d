// A damaged PNG as a sprite: the size is read from its header without decoding the pixels.
#include "engine/assets/AssetStore.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tr::SdlImageCodec codec;
    fuzz::WriteInput("Sprites/Fuzz.png", data, size);
    tr::AssetStore store(fuzz::Scratch().string(), &codec);  // a fresh cache per input
    if (tr::SpritePtr sprite = store.LoadSprite("Sprites/Fuzz")) (void)(sprite->Width() + sprite->Height());
    return 0;
}
