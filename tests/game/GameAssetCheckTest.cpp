/*
 * Runs the game's asset checks over small hand-written prefabs and over altered copies of the
 * shipped assets, and compares the fault lines they give. CheckErrors serves tests that write
 * their files from nothing. ChangedAssets copies the whole asset folder, edits one prefab through
 * a callback and checks the copy, so a test that expects one fault also proves that the rest of
 * the assets give none. Both build a new engine on a null platform for each check and register the
 * game classes before checking. The last test goes through tr::Run instead, to cover the exit
 * code.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runner/AssetCheck.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Runner.h"
#include "game/GameAssetCheck.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TempFolder.h"

namespace {

// The error lines one of the game's checks logs over these files (only those holding `part`,
// when it is given).
std::vector<std::string> CheckErrors(testing_support::TempAssets& files, void (*check)(tr::Engine&),
                                     const std::string& part = "") {
    // The platform is given the address of the codec inside `files`, so `files` has to outlive
    // this call's platform and engine.
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    // The capture is made after the engine is set up and the classes are registered, so the lines
    // looked at below come from the check itself.
    tr::LogCapture log;
    check(engine);
    std::vector<std::string> lines;
    // With the default empty `part`, find returns 0 for every message, so every error line is
    // kept. Lines of other kinds are dropped even when they hold `part`.
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error && l.message.find(part) != std::string::npos) lines.push_back(l.message);
    return lines;
}

// Both sides must reach 120 after layout and scale. Small fails on its width alone (100), Pickup
// stretches to its 110 x 300 parent, and Shrunk comes to 200 x 0.5 = 100 on each side. Picture is
// only 20 x 20 but has nothing to press, so it is left alone, and Big and Screen are large enough.
// The lists are compared whole, so the faults must also come in tree order.
TEST(TouchTargetCheck, NamesEveryTargetSmallerThanAThumb) {
    testing_support::TempAssets files;
    files.Write("Prefabs/Missions/Room.json", R"({"name": "Room", "layout": {"stretch": true},
      "components": [{"type": "MissionBase"}], "children": [
      {"name": "Big", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Small", "layout": {"size": [100, 160]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Shelf", "layout": {"size": [110, 300]}, "children": [
        {"name": "Pickup", "layout": {"stretch": true}, "components": [{"type": "Image"}, {"type": "GetItem", "m_Mission": "@"}]}]},
      {"name": "Shrunk", "layout": {"size": [200, 200], "scale": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "KeypadKey"}]},
      {"name": "Picture", "layout": {"size": [20, 20]}, "components": [{"type": "Image"}]},
      {"name": "Screen", "layout": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    EXPECT_EQ(CheckErrors(files, game::CheckTouchTargets), (std::vector<std::string>{
                         "Prefabs/Missions/Room: touch target 'Room/Small' is 100 x 160, smaller than 120 x 120",
                         "Prefabs/Missions/Room: touch target 'Room/Shelf/Pickup' is 110 x 300, smaller than 120 x 120",
                         "Prefabs/Missions/Room: touch target 'Room/Shrunk' is 100 x 100, smaller than 120 x 120"}));
}

}  // namespace

namespace {

// A text counts as missing when its entry is empty and also when the list is too short to hold it.
// M9_LINE shows both: its third entry, German, is "", and it has six entries where the seventh
// would be Korean. M9_GONE is used by the level but stands nowhere in the table, which gives one
// fault for the id and not one for each language.
TEST(TextIdCheck, NamesMissingIdsAndMissingLanguages) {
    testing_support::TempAssets files;
    std::string full = R"(["z", "e", "d", "r", "f", "j", "k"])";
    std::string table = R"({"Infos": [)";
    // These ids get all seven texts, so none of them may turn up among the faults. Each entry ends
    // in a comma because the M9_LINE entry added after the loop closes the list.
    for (const char* id : {"200", "201", "202", "311", "400", "401", "900", "901", "M9_NAME"})
        table += std::string(R"({"ID": ")") + id + R"(", "Texts": )" + full + "},";
    table += R"({"ID": "M9_LINE", "Texts": ["z", "e", "", "r", "f", "j"]}]})";
    files.Write("Texts/LanguageText.json", table);
    files.Write("Prefabs/Missions/Mission9.json", R"({"name": "Mission9", "components": [{"type": "MissionBase", "m_ChatDatas": [
      {"m_NPCNamesId": ["M9_NAME"], "m_NPCChatData": [{"m_NPCIndex": 0, "m_NPCTextId": "M9_LINE"}, {"m_NPCIndex": 0, "m_NPCTextId": "M9_GONE"}]}]}]})");
    EXPECT_EQ(CheckErrors(files, game::CheckTextIds), (std::vector<std::string>{"Prefabs/Missions/Mission9: text id 'M9_LINE' has no German text",
                                               "Prefabs/Missions/Mission9: text id 'M9_LINE' has no Korean text",
                                               "Prefabs/Missions/Mission9: text id 'M9_GONE' is not in Texts/LanguageText"}));
}

// Ids that differ only in their level number name the same speaker, and a later spelling is held
// against the M1 one. M3_NAME_PIP differs in two languages, 'Pipp' for 'Pip' and 'kk' for 'k', so
// it gives two faults. M2_NAME_COOK is a speaker of its own, and M3_OPEN_01 may say 'Pipp' in
// German because it is a line and not a name. The "spelt alike" filter leaves out whatever else
// the check logs about this small table.
TEST(TextIdCheck, ASpeakerSpeltOtherwiseInALaterLevelIsOneFaultPerLanguage) {
    testing_support::TempAssets files;
    files.Write("Texts/LanguageText.json", R"({"Infos": [
      {"ID": "M1_NAME_PIP", "Texts": ["z", "Pip", "Pip", "r", "f", "j", "k"]},
      {"ID": "M2_NAME_PIP", "Texts": ["z", "Pip", "Pip", "r", "f", "j", "k"]},
      {"ID": "M2_NAME_COOK", "Texts": ["z", "Cook", "Koch", "r", "f", "j", "k"]},
      {"ID": "M3_NAME_PIP", "Texts": ["z", "Pipp", "Pip", "r", "f", "j", "kk"]},
      {"ID": "M3_OPEN_01", "Texts": ["z", "Pip", "Pipp", "r", "f", "j", "k"]}]})");
    EXPECT_EQ(CheckErrors(files, game::CheckTextIds, "spelt alike"), (std::vector<std::string>{
                         "Texts/LanguageText: M3_NAME_PIP is 'Pipp' in English, but M1_NAME_PIP is 'Pip': a speaker is spelt alike in every level",
                         "Texts/LanguageText: M3_NAME_PIP is 'kk' in Korean, but M1_NAME_PIP is 'k': a speaker is spelt alike in every level"}));
}

}  // namespace

namespace {

// A copy of the shipped assets with one prefab changed.
struct ChangedAssets {
    testing_support::TempFolder folder{"asset-check"};

    // Copies first and edits afterwards, so the built assets stay as they are and each test starts
    // from the same state. `change` gets the parsed prefab by reference and edits it in place.
    ChangedAssets(const char* prefab, const std::function<void(nlohmann::json& root)>& change) {
        namespace fs = std::filesystem;
        fs::copy(TR_BUILD_ASSETS, folder.Path(), fs::copy_options::recursive);
        fs::path file = folder.Path() / prefab;
        // The last two arguments let a syntax error throw and let comments in the file pass. A
        // prefab that is absent or broken thus fails the test here, before anything is changed;
        // comments are lost when the file is written back.
        nlohmann::json root = nlohmann::json::parse(std::ifstream(file), nullptr, true, true);
        change(root);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // Check reads a complete file.
        std::ofstream(file) << root.dump(1);
    }
    // The fault lines, as --check-assets lists them.
    std::vector<std::string> Check() const {
        // Codec, platform and engine are made in this order because each one is handed to the
        // next; they are destroyed in reverse.
        tr::SdlImageCodec codec;
        tr::NullPlatform platform{&codec};
        tr::Engine engine(platform.Services(), tr::EngineConfig{folder.Path().string(), ""});
        game::RegisterGameClasses(engine.Registry());
        return tr::CheckAssets(engine, game::CheckGameAssets);
    }
};

// The shipped assets with one change to level 1's data, checked as --check-assets checks them.
std::vector<std::string> CheckWithLevel1Changed(const std::function<void(nlohmann::json& level)>& change) {
    // The temporary lives until the end of the return expression, so the copied folder is still
    // there while Check runs.
    return ChangedAssets("Prefabs/Missions/Mission1.json", change).Check();
}

// Calls `visit` on every component of the level's tree.
void EachComponent(nlohmann::json& node, const std::function<void(nlohmann::json&)>& visit) {
    // Asking with contains first matters: operator[] on a missing key would add it as null and so
    // change the prefab that is written back. A node's own components are visited before those of
    // its children.
    if (node.contains("components"))
        for (auto& c : node["components"]) visit(c);
    if (node.contains("children"))
        for (auto& child : node["children"]) EachComponent(child, visit);
}

// The level's script is taken to be the first component on the prefab's root. The result is a
// reference into the tree, so assigning to its fields changes the level.
nlohmann::json& Script(nlohmann::json& level) { return level["components"][0]; }

// Each case makes one edit in a fresh copy and expects exactly one fault, which must name the
// level, the place and the wrong item. The cases cover the different fields where a level can name
// an item, and a wall that names none.
TEST(ItemNameCheck, AMisspeltItemNameAnywhereInALevelsDataIsOneFault) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"pickup",
         [](nlohmann::json& level) {
             EachComponent(level, [](nlohmann::json& c) {
                 // The type is tested first, so m_ItemInfo is looked up only on GetItem components
                 // and is not added to others.
                 if (c["type"] == "GetItem" && c["m_ItemInfo"]["m_ItemName"] == "Knife") c["m_ItemInfo"]["m_ItemName"] = "Knive";
             });
         },
         "field 'm_ItemInfo.m_ItemName': item 'Knive' is not one of Mission1's items (Brush, Key, Knife, Skeleton, Whistle)"},
        {"combine rule",
         [](nlohmann::json& level) {
             // The inner list consists of pairs that start with a string, so nlohmann makes it an
             // object, and the outer braces make it the one entry of an array, the [0] in the
             // fault. Knife and Key are real items, which leaves Brsh as the only fault.
             Script(level)["m_CombiInfos"] = {{{"m_OldName", "Knife"}, {"m_PartName", "Brsh"}, {"m_NewName", "Key"}}};
         },
         "component 'Mission1', field 'm_CombiInfos[0].m_PartName': item 'Brsh' is not one of Mission1's items"},
        {"split rule",
         [](nlohmann::json& level) { Script(level)["m_SplitInfos"] = {{{"m_OldName", "Key"}, {"m_NewName", "Skeletton"}}}; },
         "field 'm_SplitInfos[0].m_NewName': item 'Skeletton' is not one of Mission1's items"},
        {"bag-popup binding",
         [](nlohmann::json& level) {
             // m_BagPop points at an object in the level, because an entry without it would add a
             // second fault for an empty required reference.
             Script(level)["m_BagPopInfos"] = {{{"m_ItemName", "Wistle"}, {"m_BagPop", "@Room/BoxPop"}}};
         },
         "field 'm_BagPopInfos[0].m_ItemName': item 'Wistle' is not one of Mission1's items"},
        {"brush-only wall",
         [](nlohmann::json& level) {
             EachComponent(level, [](nlohmann::json& c) {
                 // Names are compared with their case: 'brush' is not the item 'Brush'.
                 if (c["type"] == "UIWallEarser") c["m_ItemName"] = "brush";
             });
         },
         "component 'UIWallEarser', field 'm_ItemName': item 'brush' is not one of Mission1's items"},
        {"wall naming no item",
         [](nlohmann::json& level) {
             EachComponent(level, [](nlohmann::json& c) {
                 // Removes a key inside the component, not the component itself, so the loop in
                 // EachComponent stays valid.
                 if (c["type"] == "UIWallEarser") c.erase("m_ItemName");
             });
         },
         "component 'UIWallEarser', field 'm_ItemName': names no item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> faults = CheckWithLevel1Changed(c.change);
        // Stops the whole test when the count is wrong, so faults[0] below is read only when it
        // exists.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "" : faults[0]);
        EXPECT_NE(faults[0].find("Prefabs/Missions/Mission1: object '"), std::string::npos) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

// The control for the tests that change something: the level is parsed and written back with no
// edit, and the full check must then find nothing at all. Without this, a fault elsewhere could
// not be put down to the edit.
TEST(ItemNameCheck, TheShippedLevelsNameOnlyTheirOwnItems) {
    EXPECT_EQ(CheckWithLevel1Changed([](nlohmann::json&) {}), std::vector<std::string>{});
}

// A level whose script has no item list gives one fault for the whole level and not one for each
// name. Rope, Hook and Grapple are all unknown here, but only the first is named, with its place.
TEST(ItemNameCheck, ALevelWhoseScriptDeclaresNoItemsMayNotNameAny) {
    testing_support::TempAssets files;
    files.Write("Prefabs/Missions/Mission9.json", R"({"name": "Mission9", "components": [{"type": "MissionBase",
      "m_CombiInfos": [{"m_OldName": "Rope", "m_PartName": "Hook", "m_NewName": "Grapple"}]}]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    tr::LogCapture log;
    game::CheckItemNames(engine);
    // Counts lines of every kind, so a warning beside the error would fail the test too.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message,
              "Prefabs/Missions/Mission9: names items (first 'Rope' at Prefabs/Missions/Mission9: object '<root>', component "
              "'MissionBase', field 'm_CombiInfos[0].m_OldName') but MissionBase declares no item names");
}

}  // namespace

namespace {

// The component of that type on the object at that path below the prefab's root.
nlohmann::json& ComponentAt(nlohmann::json& root, const std::string& path, const char* type) {
    nlohmann::json* node = &root;
    std::size_t from = 0;
    // Takes one name per round. For "Room/Railing" the first slash is at 4, which gives "Room" and
    // moves `from` to 5; the second round finds no slash, takes "Railing" and sets `from` to the
    // path's length, 12. An empty path skips the loop and means the root itself.
    while (from < path.size()) {
        std::size_t slash = path.find('/', from);
        std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        nlohmann::json* next = nullptr;
        // The loop runs on after a match, so of several children with the same name the last one
        // is used. Of several components with the same type, the first is returned.
        for (auto& child : (*node)["children"])
            if (child["name"] == name) next = &child;
        // Throwing makes the test fail with the path when a prefab's objects were renamed, where
        // editing some other node would only show up as a puzzling result.
        if (!next) throw std::runtime_error("no object " + path);
        node = next;
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    for (auto& c : (*node)["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error(std::string("no ") + type + " at " + path);
}

// Unlike the item name cases, each fault is compared in full. A removed field, a null field, a
// null inside a list, an empty list and a field left out of a list entry all count as empty. The
// cases reach beyond levels to the UIRoot and bag window prefabs.
TEST(RequiredReferenceCheck, AnEmptyRequiredReferenceIsOneFaultNamingItsPlace) {
    struct Case {
        const char* prefab;
        std::function<void(nlohmann::json&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"Prefabs/Missions/Mission1.json",
         [](nlohmann::json& level) { ComponentAt(level, "Room/Railing", "Panel1_Railing").erase("m_DogDarkImage"); },
         "Prefabs/Missions/Mission1.json: object 'Room/Railing', component 'Panel1_Railing', field 'm_DogDarkImage': "
         "required, but not set"},
        {"Prefabs/Missions/Mission1.json",
         [](nlohmann::json& level) { ComponentAt(level, "Room/LinePop", "Pop1_Line")["m_LightImages"][1] = nullptr; },
         "Prefabs/Missions/Mission1.json: object 'Room/LinePop', component 'Pop1_Line', field 'm_LightImages[1]': "
         "required, but not set"},
        {"Prefabs/Missions/Mission1.json",
         [](nlohmann::json& level) { ComponentAt(level, "Room/BoxPop", "Pop1_Box")["m_ItemTriggers"] = nlohmann::json::array(); },
         "Prefabs/Missions/Mission1.json: object 'Room/BoxPop', component 'Pop1_Box', field 'm_ItemTriggers': "
         "required, but the list is empty"},
        {"Prefabs/Missions/Mission1.json", [](nlohmann::json& level) { level["components"][0]["m_WallEarser"] = nullptr; },
         "Prefabs/Missions/Mission1.json: object '<root>', component 'Mission1', field 'm_WallEarser': required, but not set"},
        {"Prefabs/Missions/Mission1.json",
         [](nlohmann::json& level) {
             // Whistle is one of this level's items, so the name check stays quiet and the missing
             // m_BagPop is the only fault.
             level["components"][0]["m_BagPopInfos"] = {{{"m_ItemName", "Whistle"}}};
         },
         "Prefabs/Missions/Mission1.json: object '<root>', component 'Mission1', field 'm_BagPopInfos[0].m_BagPop': "
         "required, but not set"},
        {"Prefabs/UIRoot.json", [](nlohmann::json& overlay) { overlay["components"][1].erase("m_DarkMaskImage"); },
         "Prefabs/UIRoot.json: object '<root>', component 'UIRoot', field 'm_DarkMaskImage': required, but not set"},
        {"Prefabs/Windows/Window_Bag.json",
         [](nlohmann::json& bag) { ComponentAt(bag, "SlotTemplate", "BagItem").erase("m_Icon"); },
         "Prefabs/Windows/Window_Bag.json: object 'SlotTemplate', component 'BagItem', field 'm_Icon': required, but not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<std::string> faults = ChangedAssets(c.prefab, c.change).Check();
        EXPECT_EQ(faults, std::vector<std::string>{c.fault});
    }
}

TEST(RequiredReferenceCheck, TheAssetCheckExitsWithFailureOnAnEmptyRequiredReference) {
    // Kept in a named variable because the copied folder must last until Run has returned.
    ChangedAssets assets("Prefabs/Missions/Mission1.json", [](nlohmann::json& level) {
        ComponentAt(level, "Room/Railing", "Panel1_Railing").erase("m_DogDarkImage");
    });
    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    tr::Options options;
    options.checkAssets = true;
    options.assetRoot = assets.folder.Path().string();
    tr::GameHooks hooks;
    // Run is handed no registry of its own to check with: the game's classes and checks reach it
    // through these hooks.
    hooks.registerClasses = game::RegisterGameClasses;
    hooks.checkAssets = game::CheckGameAssets;
    EXPECT_EQ(tr::Run(options, platform.Services(), hooks), 1);
}

}  // namespace
