#pragma once
// The whole game on the null platform: the shipped assets with the test rooms laid over them, the
// first scene built as the executable builds it, and taps on objects by path through real hit
// testing. Settings live in a data folder, so a second launch reads them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "engine/runner/Replay.h"
#include "engine/ui/Canvas.h"
#include "game/GameRegistry.h"
#include "game/GameStart.h"
#include "game/shell/AppConst.h"
#include "game/shell/GameManager.h"
#include "game/shell/LanguageManager.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempFolder.h"
#include "platform/sdl/SdlImageCodec.h"

namespace testing_support {

/// A plain level for the game-flow tests: a backdrop, a closed panel and a closed pop, nothing to solve.
inline std::string PlainLevel(const std::string& name) {
    return R"({"name": ")" + name + R"(", "layout": {"stretch": true}, "components": [{"type": "MissionBase", "m_ChatDatas": [{}]}],
      "children": [{"name": "Room", "layout": {"anchor": [0, 0], "pivot": [0, 0], "size": [1600, 1080]},
        "components": [{"type": "Image", "m_Sprite": "Sprites/Common/white", "m_Color": "#506070ff"}]},
       {"name": "Panel", "active": false, "layout": {"stretch": true}, "components": [{"type": "PanelBase"}]},
       {"name": "Pop", "active": false, "layout": {"size": [600, 400]}, "components": [{"type": "PopBase"}]}]})";
}

/// Test-only texts of the test room's dialogue, the same in every column but one.
inline void AddTestTexts(const std::filesystem::path& table) {
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(table));
    auto add = [&](const std::string& id, const std::string& en, const std::string& zh) {
        doc["Infos"].push_back({{"ID", id}, {"Texts", {zh, en, en, en, en, en, en}}});
    };
    add("T_NAME_ADA", "Ada", "艾达");
    add("T_NAME_PIP", "Pip", "皮普");
    add("T_NAME_NARRATOR", "Narrator", "旁白");
    add("T_LINE_1", "Thirty characters on one line.", "三十个字符");  // 30 UTF-16 units in English
    add("T_LINE_2", "<b>Pip</b> says hello.", "皮普说你好。");
    add("T_LINE_3", "The night is long.", "夜很长。");
    std::ofstream(table) << doc.dump(1);
}

/// The test rooms, laid over the shipped assets without touching them: plain levels under
/// "Prefabs/TestRooms/PlainN", the test, lock, drag-lock and motion rooms from the fixtures, and the text table
/// with the test texts added (written once per test run).
inline const std::string& TestAssetRoot() {
    static TempFolder folder("test-assets");
    static const std::string root = [] {
        namespace fs = std::filesystem;
        fs::path rooms = folder.Path() / "Prefabs/TestRooms";
        fs::create_directories(rooms);
        for (int i : {1, 2, 3, 4, 8, 9, 10})
            std::ofstream(rooms / ("Plain" + std::to_string(i) + ".json")) << PlainLevel("Mission" + std::to_string(i));
        fs::copy_file(fs::path(TR_FIXTURES_DIR) / "levels/TestRoom.json", rooms / "TestRoom.json");
        fs::copy_file(fs::path(TR_FIXTURES_DIR) / "levels/LockRoom.json", rooms / "LockRoom.json");
        fs::copy_file(fs::path(TR_FIXTURES_DIR) / "levels/MotionRoom.json", rooms / "MotionRoom.json");
        fs::copy_file(fs::path(TR_FIXTURES_DIR) / "levels/DragLockRoom.json", rooms / "DragLockRoom.json");
        fs::create_directories(folder.Path() / "Texts");
        fs::copy_file(fs::path(TR_BUILD_ASSETS) / "Texts/LanguageText.json", folder.Path() / "Texts/LanguageText.json");
        AddTestTexts(folder.Path() / "Texts/LanguageText.json");
        return folder.Path().string();
    }();
    return root;
}

/// What each level slot plays in the game tests: plain levels, the test room as level 5, the lock
/// room as level 6, the shipped level 1 as level 7 and the drag-lock room as level 9, whatever
/// levels the game ships.
inline std::map<game::MissionName, std::string> TestLevels() {
    using game::MissionName;
    std::map<MissionName, std::string> levels;
    for (int i : {1, 2, 3, 4, 8, 9, 10}) levels[*game::MissionFromIndex(i - 1)] = "Prefabs/TestRooms/Plain" + std::to_string(i);
    levels[MissionName::Mission5] = "Prefabs/TestRooms/TestRoom";
    levels[MissionName::Mission6] = "Prefabs/TestRooms/LockRoom";
    levels[MissionName::Mission7] = "Prefabs/Missions/Mission1";
    levels[MissionName::Mission9] = "Prefabs/TestRooms/DragLockRoom";
    return levels;
}

struct GameHarness {
    TempFolder data{"game-data"};
    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    std::unique_ptr<tr::Engine> engine;
    /// Changes the services before a launch (the screenshot tool draws with the SDL backend).
    std::function<void(tr::Platform&)> adjustServices;
    /// The prefab each level slot loads, from the next launch on.
    std::map<game::MissionName, std::string> levelAssets = TestLevels();

    ~GameHarness() {
        engine.reset();
        game::AppConst::MissionAssets.clear();
        game::LanguageManager::SetLanguageOverride("");
        game::GameManager::ShowTesterButtons = false;
        game::AppConst::IsOpenSound = true;
    }

    /// Builds the first scene and runs its first frame, as a launch does; a second call is a
    /// second launch over the same data folder.
    void Launch(tr::Options options = {}) {
        engine.reset();
        tr::Platform services = platform.Services();
        if (adjustServices) adjustServices(services);
        game::AppConst::MissionAssets = levelAssets;
        engine = std::make_unique<tr::Engine>(services, tr::EngineConfig{TR_BUILD_ASSETS, data.Path().string(), {TestAssetRoot()}});
        game::RegisterGameClasses(engine->Registry());
        game::StartGame(*engine, options);
        Frames(1);
    }
    tr::SettingsStore& Settings() { return engine->Settings(); }
    game::GameManager* Game() { return game::GameManager::Instance; }
    /// Stores a setting for the next launch, into the running game's store when there is one.
    void Preset(const std::string& key, int value) {
        if (engine)
            engine->Settings().SetInt(key, value);
        else
            tr::SettingsStore(data.Path().string()).SetInt(key, value);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Step(1 / 60.0f, false);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    tr::SceneObject* Obj(const std::string& path) { return engine->GetScene().FindPath(path); }
    template <class T>
    T* Get(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    /// A finger down and up on the object's centre, one frame each; false when the object is
    /// missing. Whatever lies on top there gets the tap, as on a phone.
    bool Tap(const std::string& path) {
        tr::Vec2 screen;
        if (!tr::ObjectCentreOnScreen(*engine, path, screen)) return false;
        platform.input.SetPointer(true, screen);
        Frames(1);
        platform.input.SetPointer(false, screen);
        Frames(1);
        return true;
    }
    /// The same for an object in hand (copies share their template's name, so paths cannot tell them apart).
    bool Tap(tr::SceneObject* o) {
        if (!o) return false;
        tr::Vec2 screen = engine->MainCamera().WorldToScreen(o->Layout().LocalToWorld().Apply(o->Layout().LocalRect().Center()));
        platform.input.SetPointer(true, screen);
        Frames(1);
        platform.input.SetPointer(false, screen);
        Frames(1);
        return true;
    }
    /// True when no part of the object's rectangle lies on the screen; false for a missing object.
    bool OffScreen(const std::string& path) {
        tr::SceneObject* o = Obj(path);
        if (!o) return false;
        tr::Rect r = o->Layout().LocalRect();
        tr::Affine m = o->Layout().LocalToWorld();
        tr::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (tr::Vec2 corner : {tr::Vec2{r.x, r.y}, tr::Vec2{r.x + r.w, r.y}, tr::Vec2{r.x, r.y + r.h}, tr::Vec2{r.x + r.w, r.y + r.h}}) {
            tr::Vec2 p = engine->MainCamera().WorldToScreen(m.Apply(corner));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        tr::Vec2 screen = tr::Canvas::ScreenSize();
        return hi.x <= 0.5f || lo.x >= screen.x - 0.5f || hi.y <= 0.5f || lo.y >= screen.y - 0.5f;
    }
    /// True when a tap on the object's centre would reach it.
    bool Reaches(const std::string& path) { return tr::TapReaches(*engine, path); }
    void Back() {
        platform.input.PressBack();
        Frames(1);
    }
};

}  // namespace testing_support
