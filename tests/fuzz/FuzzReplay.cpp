// The replay parser on a damaged script.
#include "engine/runner/Replay.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    std::string error;
    tr::ParseReplay(fuzz::AsText(data, size), "fuzz.replay", error);
    return 0;
}
