// The prefab reader on a damaged prefab: with every class of the game registered, and the shipped
// assets behind it so instances of other prefabs resolve.
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabReader.h"
#include "engine/runner/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tr::SdlImageCodec codec;
    static tr::NullPlatform platform{&codec};
    // Never destroyed: at exit the scene's statics may already be gone.
    static tr::Engine* engine = [] {
        fuzz::Scratch();
        auto* e = new tr::Engine(platform.Services(), tr::EngineConfig{TR_BUILD_ASSETS, ""});
        game::RegisterGameClasses(e->Registry());
        return e;
    }();
    fuzz::WriteInput("Prefabs/Fuzz.json", data, size);
    tr::AssetStore store({fuzz::Scratch().string(), TR_BUILD_ASSETS}, &codec);  // a fresh cache per input
    tr::PrefabReader reader(engine->Registry(), store);
    if (tr::PrefabPtr prefab = store.LoadPrefab("Prefabs/Fuzz")) reader.Build(prefab);
    return 0;
}
