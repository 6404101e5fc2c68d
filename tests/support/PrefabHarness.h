#pragma once
// What prefab tests share: a throw-away asset root, a registry with the engine's classes, a reader
// and a scene, plus building a prefab from text to see the faults it reports.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabReader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EngineClasses.h"
#include "tests/support/TempAssets.h"

namespace testing_support {

struct PrefabHarness {
    TempAssets files;
    tr::AssetStore assets{files.Root(), &files.Codec()};
    tr::ClassRegistry registry;
    tr::PrefabReader reader{registry, assets};
    tr::Scene scene;

    PrefabHarness() { tr::RegisterEngineClasses(registry); }

    /// Writes the text as Prefabs/T.json and builds it with a fresh store (faults appended).
    std::unique_ptr<tr::SceneObject> BuildText(const std::string& json, std::vector<std::string>* faults = nullptr) {
        files.Write("Prefabs/T.json", json);
        tr::AssetStore fresh(files.Root(), &files.Codec());
        tr::PrefabReader r(registry, fresh);
        return r.Build(fresh.LoadPrefab("Prefabs/T"), faults);
    }
    /// Builds the text as BuildText does and returns the faults.
    std::vector<std::string> Faults(const std::string& json) {
        std::vector<std::string> faults;
        BuildText(json, &faults);
        return faults;
    }
};

}  // namespace testing_support
