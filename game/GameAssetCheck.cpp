#include "game/GameAssetCheck.h"

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Button.h"
#include "game/framework/CodePieces.h"
#include "game/framework/GetItem.h"
#include "game/framework/MissionBase.h"
#include "game/shell/AppConst.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/TextID.h"

namespace game {

namespace {

constexpr float kMinTouch = 120;

bool IsTouchTarget(const tr::SceneObject& o) {
    return o.GetComponent<tr::Button>() || o.GetComponent<GetItem>() || o.GetComponent<CodeWheelTouch>() ||
           o.GetComponent<KeypadKey>();
}

std::string PathBelow(const tr::SceneObject& o, const tr::SceneObject& top) {
    std::string path = o.Name();
    for (const tr::SceneObject* p = o.Parent(); p && p != &top; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

void Walk(const tr::SceneObject& o, const std::function<void(const tr::SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), visit);
}

}  // namespace

void CheckTouchTargets(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        if (!prefab) continue;
        // Laid out on a screen-sized parent, as windows and levels are in the game; nothing runs.
        tr::SceneObject screen("Screen");
        screen.Layout().SetSize({1920, 1080});
        std::unique_ptr<tr::SceneObject> copy = engine.Prefabs().Build(prefab);
        if (!copy) continue;
        tr::SceneObject* top = screen.AddChild(std::move(copy));
        Walk(*top, [&](const tr::SceneObject& o) {
            if (!IsTouchTarget(o)) return;
            tr::Vec2 size = o.Layout().Size();
            size = {size.x * std::abs(o.Layout().scale.x), size.y * std::abs(o.Layout().scale.y)};
            if (size.x + 0.5f < kMinTouch || size.y + 0.5f < kMinTouch)
                tr::Log::Error(path + ": touch target '" + PathBelow(o, screen) + "' is " + std::to_string(static_cast<int>(size.x)) +
                               " x " + std::to_string(static_cast<int>(size.y)) + ", smaller than 120 x 120");
        });
    }
}

void CheckTextIds(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    const std::string table = std::string(AppConst::TextsPath) + "LanguageText";
    std::optional<std::string> text = assets.LoadText(table);
    LanguageInfos infos;
    if (!text || !LanguageManager::Parse(*text, table, infos)) return;  // both log what is wrong
    std::map<std::string, const LanguageInfo*> byId;
    for (const LanguageInfo& info : infos.Infos) byId.emplace(info.ID, &info);
    static const char* kLanguages[kLanguageColumns] = {"Chinese", "English", "German", "Russian", "French", "Japanese", "Korean"};
    auto check = [&](const std::string& where, const std::string& id) {
        auto it = byId.find(id);
        if (it == byId.end()) return tr::Log::Error(where + ": text id '" + id + "' is not in " + table);
        for (std::size_t c = 0; c < kLanguageColumns; ++c)
            if (c >= it->second->Texts.size() || it->second->Texts[c].empty())
                tr::Log::Error(where + ": text id '" + id + "' has no " + kLanguages[c] + " text");
    };
    for (TextID id : {TextID::CloseMissionText, TextID::Yes, TextID::Cancel, TextID::FullTip, TextID::Congratulations, TextID::OverMission})
        check("interface", std::to_string(static_cast<int>(id)));
    for (const std::string& file : assets.ListTree("Prefabs/Missions", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        std::unique_ptr<tr::SceneObject> level = prefab ? engine.Prefabs().Build(prefab) : nullptr;
        if (!level) continue;
        Walk(*level, [&](const tr::SceneObject& o) {
            const MissionBase* mission = o.GetComponent<MissionBase>();
            if (!mission) return;
            for (const ChatDatas& dialogue : mission->m_ChatDatas) {
                for (const std::string& id : dialogue.m_NPCNamesId) check(path, id);
                for (const ChatData& line : dialogue.m_NPCChatData) check(path, line.m_NPCTextId);
            }
        });
    }
}

void CheckGameAssets(tr::Engine& engine) {
    CheckTouchTargets(engine);
    CheckTextIds(engine);
}

}  // namespace game
