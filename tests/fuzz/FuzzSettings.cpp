// The settings store loading a damaged settings.json, then saving over it.
#include <filesystem>

#include "engine/core/SettingsStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::filesystem::path folder = fuzz::Scratch() / "settings";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);  // and whatever the last input had moved aside
    fuzz::WriteInput("settings/settings.json", data, size);
    tr::SettingsStore store(folder.string());
    store.GetInt("Mission1", 0);
    store.SetInt("Mission2", 1);
    return 0;
}
