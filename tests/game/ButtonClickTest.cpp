// Every tap on a button clicks: each button of the shipped prefabs plays the click exactly once,
// through its handler or, where the handler plays none, through UIPlaySound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Button.h"
#include "game/GameRegistry.h"
#include "game/shell/AppConst.h"
#include "game/shell/SoundManager.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tests/support/TempFolder.h"

namespace {

void Walk(tr::SceneObject& o, const std::string& path, const std::function<void(tr::SceneObject&, const std::string&)>& visit) {
    visit(o, path);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), path + "/" + o.Child(i)->Name(), visit);
}

// Taps the button as the event system does: every click handler on its object hears the click.
int ClicksOfATap(tr::SceneObject& button, tr::NullAudio& audio) {
    game::AppConst::IsOpenSound = true;  // the sound button's own tap turns it off
    audio.ClearEvents();
    tr::PointerEvent tap;
    for (std::size_t i = 0; i < button.ComponentCount(); ++i)
        if (auto* handler = dynamic_cast<tr::IPointerClickHandler*>(button.ComponentAt(i))) handler->OnPointerClick(tap);
    return static_cast<int>(std::count(audio.events.begin(), audio.events.end(), "one-shot 0_click"));
}

TEST(ButtonClicks, EveryButtonOfTheShippedPrefabsClicksOncePerTap) {
    testing_support::TempFolder data("button-clicks");
    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    tr::Engine engine(platform.Services(), tr::EngineConfig{TR_BUILD_ASSETS, data.Path().string()});
    game::RegisterGameClasses(engine.Registry());
    game::AppConst::IsOpenSound = true;
    auto* sound = engine.GetScene().CreateObject("GameManager")->AddComponent<game::SoundManager>();
    sound->Init();

    std::vector<std::string> faults;
    int buttons = 0;
    tr::LogCapture quiet;  // handlers outside a running game log what they miss; only sounds count here
    for (const std::string& file : engine.Assets().ListTree("Prefabs", ".json")) {
        std::string prefabPath = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = engine.Assets().LoadPrefab(prefabPath);
        std::unique_ptr<tr::SceneObject> survey = prefab ? engine.Prefabs().Build(prefab) : nullptr;
        if (!survey) continue;
        std::vector<std::string> paths;
        Walk(*survey, "", [&](tr::SceneObject& o, const std::string& path) {
            if (o.GetComponent<tr::Button>()) paths.push_back(path);
        });
        for (const std::string& path : paths) {
            // A fresh copy for each button, so that no tap sees what another one changed.
            std::unique_ptr<tr::SceneObject> copy = engine.Prefabs().Build(prefab);
            tr::SceneObject* button = path.empty() ? copy.get() : copy->FindPath(path.substr(1));
            ASSERT_NE(button, nullptr) << prefabPath << path;
            ++buttons;
            int clicks = ClicksOfATap(*button, platform.audio);
            if (clicks != 1)
                faults.push_back(prefabPath + ": '" + (path.empty() ? "<root>" : path.substr(1)) + "' clicks " + std::to_string(clicks) + " times");
        }
    }
    game::AppConst::IsOpenSound = true;
    EXPECT_GT(buttons, 20);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

}  // namespace
