#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "game/GameAssetCheck.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

namespace {

TEST(TouchTargetCheck, NamesEveryTargetSmallerThanAThumb) {
    testing_support::TempAssets files;
    files.Write("Prefabs/Missions/Room.json", R"({"name": "Room", "layout": {"stretch": true}, "children": [
      {"name": "Big", "layout": {"size": [140, 140]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Small", "layout": {"size": [100, 160]}, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Shelf", "layout": {"size": [110, 300]}, "children": [
        {"name": "Pickup", "layout": {"stretch": true}, "components": [{"type": "Image"}, {"type": "GetItem"}]}]},
      {"name": "Shrunk", "layout": {"size": [200, 200], "scale": [0.5, 0.5]}, "components": [{"type": "Image"}, {"type": "KeypadKey"}]},
      {"name": "Picture", "layout": {"size": [20, 20]}, "components": [{"type": "Image"}]},
      {"name": "Screen", "layout": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    tr::LogCapture log;
    game::CheckTouchTargets(engine);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error) lines.push_back(l.message);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Prefabs/Missions/Room: touch target 'Room/Small' is 100 x 160, smaller than 120 x 120",
                         "Prefabs/Missions/Room: touch target 'Room/Shelf/Pickup' is 110 x 300, smaller than 120 x 120",
                         "Prefabs/Missions/Room: touch target 'Room/Shrunk' is 100 x 100, smaller than 120 x 120"}));
}

}  // namespace

namespace {

TEST(TextIdCheck, NamesMissingIdsAndMissingLanguages) {
    testing_support::TempAssets files;
    std::string full = R"(["z", "e", "d", "r", "f", "j", "k"])";
    std::string table = R"({"Infos": [)";
    for (const char* id : {"200", "201", "202", "311", "400", "401", "M9_NAME"})
        table += std::string(R"({"ID": ")") + id + R"(", "Texts": )" + full + "},";
    table += R"({"ID": "M9_LINE", "Texts": ["z", "e", "", "r", "f", "j"]}]})";
    files.Write("Texts/LanguageText.json", table);
    files.Write("Prefabs/Missions/Mission9.json", R"({"name": "Mission9", "components": [{"type": "MissionBase", "m_ChatDatas": [
      {"m_NPCNamesId": ["M9_NAME"], "m_NPCChatData": [{"m_NPCIndex": 0, "m_NPCTextId": "M9_LINE"}, {"m_NPCIndex": 0, "m_NPCTextId": "M9_GONE"}]}]}]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    tr::LogCapture log;
    game::CheckTextIds(engine);
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.kind == tr::LogKind::Error) lines.push_back(l.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"Prefabs/Missions/Mission9: text id 'M9_LINE' has no German text",
                                               "Prefabs/Missions/Mission9: text id 'M9_LINE' has no Korean text",
                                               "Prefabs/Missions/Mission9: text id 'M9_GONE' is not in Texts/LanguageText"}));
}

}  // namespace
