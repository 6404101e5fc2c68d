/*
 * Reads the game's prefabs and data files and writes an error line to the log for what it finds
 * wrong; the log is the whole result. CheckGameAssets runs the six checks in turn, and they hand
 * nothing to one another, so a finding in one does not stop the next. The prefab checks share one
 * path: list the .json files, drop the extension, load the prefab, build a throwaway object tree
 * and read its components, without adding the tree to the engine's scene. A prefab that does not
 * load or build is skipped, with no line written here for it.
 */
#include "game/GameAssetCheck.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/CodePieces.h"
#include "game/framework/GetItem.h"
#include "game/framework/LevelItems.h"
#include "game/framework/UIWallEarser.h"
#include "game/framework/MissionBase.h"
#include "game/framework/RockerBase.h"
#include "game/framework/RouletteBase.h"
#include "game/shell/AppConst.h"
#include "game/shell/SoundManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TextID.h"
#include "platform/PlatformText.h"

namespace game {

namespace {

// Smallest side of a touch area, in layout units. The messages below spell out 120 x 120 as text,
// so a new value here needs those strings changed too.
constexpr float kMinTouch = 120;

// This list decides what CheckTouchTargets covers; an object with none of these components is not
// measured. The knobs of joysticks and the wheels of dials are measured in CheckComponentData
// instead.
bool IsTouchTarget(const tr::SceneObject& o) {
    return o.GetComponent<tr::Button>() || o.GetComponent<GetItem>() || o.GetComponent<CodeWheelTouch>() ||
           o.GetComponent<KeypadKey>();
}

// Starts with the object's own name and puts each parent's name in front, stopping below top:
// Screen > Window > Panel > Ok with top at Screen gives Window/Panel/Ok. If o is top itself, the
// loop does not meet top and climbs to the end of the tree, so callers that visit the root print
// <root> for it.
std::string PathBelow(const tr::SceneObject& o, const tr::SceneObject& top) {
    std::string path = o.Name();
    for (const tr::SceneObject* p = o.Parent(); p && p != &top; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Visits an object before its children, depth first. Active state is not tested, so hidden objects
// are checked like shown ones.
void Walk(const tr::SceneObject& o, const std::function<void(const tr::SceneObject&)>& visit) {
    visit(o);
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), visit);
}

}  // namespace

void CheckTouchTargets(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        // Five is the length of ".json", which asset paths go without: Prefabs/UIRoot.json becomes
        // Prefabs/UIRoot.
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        if (!prefab) continue;
        // Laid out on a screen-sized parent, as windows and levels are in the game; nothing runs.
        tr::SceneObject screen("Screen");
        // Set before the copy is added and measured, so a size that depends on the parent is
        // worked out against 1920 x 1080.
        screen.Layout().SetSize({1920, 1080});
        std::unique_ptr<tr::SceneObject> copy = engine.Prefabs().Build(prefab);
        if (!copy) continue;
        // The screen takes ownership of the copy; top is a plain pointer, good until screen goes
        // away at the end of this pass of the loop.
        tr::SceneObject* top = screen.AddChild(std::move(copy));
        Walk(*top, [&](const tr::SceneObject& o) {
            if (!IsTouchTarget(o)) return;
            tr::Vec2 size = o.Layout().Size();
            // The object's own scale is applied by absolute value, so a mirrored object (scale -1)
            // keeps its size. A button 150 wide at scale 0.7 counts as 105 and is reported.
            size = {size.x * std::abs(o.Layout().scale.x), size.y * std::abs(o.Layout().scale.y)};
            // Half a unit of slack absorbs rounding: 119.6 passes, while 119.4 fails and prints as
            // 119, because the message cuts off the fraction. One short side is enough to fail.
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
    const std::string keep = std::string(AppConst::TextsPath) + "KeepTogether";
    // The list is optional, so its absence is silent. It is parsed before the table is judged, so
    // a damaged list is reported even when the return below ends the check. The call is made for
    // the errors it logs; its result is not used.
    if (assets.Exists(keep, ".json"))
        if (std::optional<std::string> words = assets.LoadText(keep))
            LanguageManager::ParseKeepTogether(*words, keep + ".json", 0);  // logs a damaged file
    if (!text || !LanguageManager::Parse(*text, table, infos)) return;  // both log what is wrong
    // Holds pointers into infos.Infos, so that list must not grow or move while this map and
    // firstName are in use. For a repeated id, emplace keeps the first row.
    std::map<std::string, const LanguageInfo*> byId;
    for (const LanguageInfo& info : infos.Infos) byId.emplace(info.ID, &info);
    // Names for the messages, picked by column number, so their order must match the columns of
    // Texts.
    static const char* kLanguages[kLanguageColumns] = {"Chinese", "English", "German", "Russian", "French", "Japanese", "Korean"};
    // An id that is not in the table gives one line and ends there. Otherwise there is one line
    // for each language whose text is empty or lies past the end of a short row: a row with only
    // five texts is reported for Japanese and Korean.
    auto check = [&](const std::string& where, const std::string& id) {
        auto it = byId.find(id);
        if (it == byId.end()) return tr::Log::Error(where + ": text id '" + id + "' is not in " + table);
        for (std::size_t c = 0; c < kLanguageColumns; ++c)
            if (c >= it->second->Texts.size() || it->second->Texts[c].empty())
                tr::Log::Error(where + ": text id '" + id + "' has no " + kLanguages[c] + " text");
    };
    // A speaker's name is repeated per level so each level stands alone; every repeat must read as
    // the first one, in each language.
    std::map<std::string, const LanguageInfo*> firstName;  // by the stem after "_NAME_"
    for (const LanguageInfo& info : infos.Infos) {
        // In M3_NAME_Guard the marker is at index 2, so the stem starts at 2 + 6 = 8 and is
        // "Guard"; M5_NAME_Guard has the same stem and is compared with it.
        std::size_t at = info.ID.find("_NAME_");
        if (info.ID.empty() || info.ID[0] != 'M' || at == std::string::npos) continue;
        // For a new stem the map makes a null entry, and the reference lets the lines below fill
        // it in place.
        const LanguageInfo*& first = firstName[info.ID.substr(at + 6)];
        if (!first) {
            first = &info;
            continue;
        }
        // Compares just the columns that both rows have filled; a gap is not a difference in
        // spelling. Each repeat is held against the first row, so an odd first row makes the later
        // ones report.
        for (std::size_t c = 0; c < kLanguageColumns && c < info.Texts.size() && c < first->Texts.size(); ++c)
            if (!info.Texts[c].empty() && !first->Texts[c].empty() && info.Texts[c] != first->Texts[c])
                tr::Log::Error(table + ": " + info.ID + " is '" + info.Texts[c] + "' in " + kLanguages[c] + ", but " + first->ID +
                               " is '" + first->Texts[c] + "': a speaker is spelt alike in every level");
    }
    // Interface texts are looked up by the enum's number written as text: a TextID of value 12
    // needs a row whose ID is "12". A new interface id is checked once it is added to this list.
    for (TextID id : {TextID::CloseMissionText, TextID::Yes, TextID::Cancel, TextID::FullTip, TextID::Congratulations,
                      TextID::OverMission, TextID::UnlockAll, TextID::WipeSettings})
        check("interface", std::to_string(static_cast<int>(id)));
    for (const std::string& file : assets.ListTree("Prefabs/Missions", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        std::unique_ptr<tr::SceneObject> level = prefab ? engine.Prefabs().Build(prefab) : nullptr;
        if (!level) continue;
        // MissionBase is looked for on every object of the level, not just the root. An id that
        // several lines use is reported once for each use.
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

void CheckItemNames(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs/Missions", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        std::unique_ptr<tr::SceneObject> level = prefab ? engine.Prefabs().Build(prefab) : nullptr;
        // Here the level script is taken from the prefab's root alone, and a file without one
        // there is skipped.
        const MissionBase* mission = level ? level->GetComponent<MissionBase>() : nullptr;
        if (!mission) continue;
        // The registered class name is the key into LevelItems; an object whose class the registry
        // does not know is treated as MissionBase.
        const tr::ClassInfo* cls = engine.Registry().ClassOf(*mission);
        std::string levelClass = cls ? cls->name : "MissionBase";
        // Null when the class declares no names. The flag beside it lives outside the lambda so
        // that it lasts across calls, and such a level gets one line about it, quoting the first
        // name met, instead of one per item.
        const std::vector<std::string>* declared = LevelItems::Find(levelClass);
        bool reportedUndeclared = false;
        // One line per name that is not the level's, naming where it stands.
        auto check = [&](const tr::SceneObject& o, const std::string& component, const std::string& field, const std::string& name) {
            std::string where = path + ": object '" + (&o == level.get() ? std::string("<root>") : PathBelow(o, *level)) +
                                "', component '" + component + "', field '" + field + "'";
            // Tested before the declared names, so an empty name is reported even in a level that
            // declares none.
            if (name.empty()) return tr::Log::Error(where + ": names no item");
            if (!declared) {
                if (!reportedUndeclared)
                    tr::Log::Error(path + ": names items (first '" + name + "' at " + where + ") but " + levelClass +
                                   " declares no item names");
                reportedUndeclared = true;
                return;
            }
            if (!LevelItems::Contains(*declared, name))
                tr::Log::Error(where + ": item '" + name + "' is not one of " + levelClass + "'s items (" + LevelItems::List(*declared) + ")");
        };
        // Makes the path of a field in a table row, as in m_CombiInfos[2].m_OldName, with rows
        // counted from 0.
        auto index = [](const char* table, std::size_t i, const char* field) {
            return std::string(table) + "[" + std::to_string(i) + "]." + field;
        };
        // The rule tables belong to the level script, so their faults are reported at the root
        // under the level's class name.
        for (std::size_t i = 0; i < mission->m_CombiInfos.size(); ++i) {
            const CSInfo& rule = mission->m_CombiInfos[i];
            check(*level, levelClass, index("m_CombiInfos", i, "m_OldName"), rule.m_OldName);
            check(*level, levelClass, index("m_CombiInfos", i, "m_PartName"), rule.m_PartName);
            check(*level, levelClass, index("m_CombiInfos", i, "m_NewName"), rule.m_NewName);
        }
        for (std::size_t i = 0; i < mission->m_SplitInfos.size(); ++i) {
            check(*level, levelClass, index("m_SplitInfos", i, "m_OldName"), mission->m_SplitInfos[i].m_OldName);
            check(*level, levelClass, index("m_SplitInfos", i, "m_NewName"), mission->m_SplitInfos[i].m_NewName);
        }
        for (std::size_t i = 0; i < mission->m_BagPopInfos.size(); ++i)
            check(*level, levelClass, index("m_BagPopInfos", i, "m_ItemName"), mission->m_BagPopInfos[i].m_ItemName);
        // A pickup without item info is passed on as an empty name, so it is reported as naming no
        // item instead of being skipped.
        Walk(*level, [&](const tr::SceneObject& o) {
            if (const GetItem* pickup = o.GetComponent<GetItem>())
                check(o, "GetItem", "m_ItemInfo.m_ItemName", pickup->m_ItemInfo ? pickup->m_ItemInfo->m_ItemName : std::string());
            if (const UIWallEarser* wall = o.GetComponent<UIWallEarser>()) check(o, "UIWallEarser", "m_ItemName", wall->m_ItemName);
        });
    }
}

void CheckComponentData(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    for (const std::string& file : assets.ListTree("Prefabs", ".json")) {
        std::string path = file.substr(0, file.size() - 5);
        tr::PrefabPtr prefab = assets.LoadPrefab(path);
        std::unique_ptr<tr::SceneObject> top = prefab ? engine.Prefabs().Build(prefab) : nullptr;
        if (!top) continue;
        Walk(*top, [&](const tr::SceneObject& o) {
            std::string where = path + ": object '" + (&o == top.get() ? std::string("<root>") : PathBelow(o, *top)) + "'";
            // The knob and the wheel are what the thumb drags.
            auto small = [](const tr::Image* picture) {
                // Without a picture there is nothing to measure, so null counts as not small. The
                // measure is the one used for touch targets: 80 wide at scale 1.5 makes 120 and
                // passes.
                if (!picture) return false;
                const tr::RectTransform& r = picture->Owner().Layout();
                return std::abs(r.Size().x * r.scale.x) + 0.5f < kMinTouch || std::abs(r.Size().y * r.scale.y) + 0.5f < kMinTouch;
            };
            // Every component that can tell what is wrong with its data says so; the locks by name.
            for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
                const tr::Component* c = o.ComponentAt(i);
                std::string fault = c->DataFault();
                // An empty string is a component's way of saying that its data has no fault.
                if (fault.empty()) continue;
                const tr::ClassInfo* cls = engine.Registry().ClassOf(*c);
                // The casts come before the registered name, so a class derived from RockerBase or
                // RouletteBase is still called a joystick or a dial. "component" is the last
                // resort for a class the registry does not know.
                std::string what = dynamic_cast<const RockerBase*>(c)     ? "joystick"
                                   : dynamic_cast<const RouletteBase*>(c) ? "dial"
                                   : cls                                  ? cls->name
                                                                          : "component";
                tr::Log::Error(where + ", " + what + ": " + fault);
            }
            if (const RockerBase* joystick = o.GetComponent<RockerBase>()) {
                // The assigned picture goes first; without one, the picture on the joystick's own
                // object is measured, if it has one. The dial below follows the same rule.
                const tr::Image* knob = joystick->m_rockerImage ? joystick->m_rockerImage.Get() : o.GetComponent<tr::Image>();
                if (small(knob)) tr::Log::Error(where + ", joystick: its knob is smaller than 120 x 120");
            }
            if (const RouletteBase* dial = o.GetComponent<RouletteBase>()) {
                const tr::Image* wheel = dial->m_trigger ? dial->m_trigger.Get() : o.GetComponent<tr::Image>();
                if (small(wheel)) tr::Log::Error(where + ", dial: its wheel is smaller than 120 x 120");
            }
        });
    }
}

void CheckRequiredAssets(tr::Engine& engine) {
    tr::AssetStore& assets = engine.Assets();
    std::vector<std::string> prefabs{"Prefabs/UIRoot", AppConst::MissionAsset(MissionName::Mission1)};
    // Window prefabs are found by the enum's name, so ToString(w) must match the file name under
    // WindowPath.
    for (WindowName w : {WindowName::Window_Start, WindowName::Window_Bag, WindowName::Window_Tips, WindowName::Window_Chat})
        prefabs.push_back(std::string(AppConst::WindowPath) + ToString(w));
    for (const std::string& path : prefabs)
        if (!assets.Exists(path, ".json")) tr::Log::Error(path + ".json: missing; the game cannot run without it");
    for (const std::string& path : {std::string(AppConst::TextsPath) + "LanguageText", std::string("Config/StoreLinks")})
        if (!assets.Exists(path, ".json")) tr::Log::Error(path + ".json: missing");
    // Listed once and then searched for each core clip; an entry counts as that clip when it
    // equals SoundPath followed by the clip's name.
    std::vector<std::string> clips = assets.ListFolder(AppConst::SoundPath, {".wav", ".ogg"});
    // Levels' own clips make up the number, so each clip of the game's own is looked for by name.
    for (const char* core : AppConst::CoreSoundClips)
        if (std::find(clips.begin(), clips.end(), std::string(AppConst::SoundPath) + core) == clips.end())
            tr::Log::Error(std::string(AppConst::SoundPath) + core + ": missing; the game needs click, level music, start music and pickup");
}

void CheckStoreLinks(tr::Engine& engine) {
    // Read as the game reads them at start-up, then put back: the check changes no setting.
    std::string like = AppConst::LikeUrl, more = AppConst::MoreGameUrl;
    // Emptied first, so that an address loaded earlier cannot hide a key the file lacks.
    AppConst::LikeUrl.clear();
    AppConst::MoreGameUrl.clear();
    AppConst::LoadStoreLinks(engine.Assets());
    // An address is judged only when it is present, so each link gives at most one line.
    // WebAddressRefusal answers with the reason, and an empty answer means the address is
    // accepted.
    for (auto [key, url] : {std::pair{"LikeUrl", &AppConst::LikeUrl}, std::pair{"MoreGameUrl", &AppConst::MoreGameUrl}})
        if (url->empty())
            tr::Log::Error("Config/StoreLinks.json: \"" + std::string(key) + "\" is missing or empty");
        else if (std::string why = tr::WebAddressRefusal(*url); !why.empty())
            tr::Log::Error("Config/StoreLinks.json: \"" + std::string(key) + "\" cannot be opened (" + why + ")");
    // Each path must reach these two lines; an early return added above would leave the game with
    // the values read by the check.
    AppConst::LikeUrl = like;
    AppConst::MoreGameUrl = more;
}

void CheckGameAssets(tr::Engine& engine) {
    // Required files come first, so a missing one is named before the checks that skip what they
    // cannot load.
    CheckRequiredAssets(engine);
    CheckStoreLinks(engine);
    CheckTouchTargets(engine);
    CheckTextIds(engine);
    CheckItemNames(engine);
    CheckComponentData(engine);
}

}  // namespace game
