/*
 * Registers the game's classes in an engine built on a null platform and temporary assets, then
 * reads the registry's field descriptions. One test walks all registered classes and records, the
 * other looks up chosen fields by name.
 */
#include <gtest/gtest.h>

#include "engine/assets/ClassRegistry.h"
#include "engine/runner/Engine.h"
#include "game/GameRegistry.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"

namespace {

// The schema shows designers each field's meaning, so every field the game registers has one line.
TEST(FieldMeanings, EveryRegisteredFieldHasAOneLineMeaning) {
    // Declared first so that it is destroyed last: the platform keeps a pointer to its codec, and
    // the engine is built from the platform's services.
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    std::vector<std::string> missing;
    auto check = [&](const std::string& owner, const tr::FieldInfo& f) {
        if (f.doc.empty() || f.doc.find('\n') != std::string::npos) missing.push_back(owner + "." + f.name);
    };
    for (const tr::ClassInfo& c : engine.Registry().Classes())
        for (const tr::FieldInfo& f : c.fields) check(c.name, f);
    for (const tr::RecordInfo& r : engine.Registry().Records())
        for (const tr::FieldInfo& f : r.fields) check(r.name, f);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print each
    // owner.field name.
    EXPECT_EQ(missing, std::vector<std::string>{}) << "fields without a one-line meaning";
}

// What the level cannot be finished without is required, so the asset check names it when empty.
TEST(FieldMeanings, TheLevelsPicturesAndTheOverlaysPartsAreRequired) {
    testing_support::TempAssets files;
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    game::RegisterGameClasses(engine.Registry());
    const tr::ClassRegistry& reg = engine.Registry();
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // rest are plain braces.
    for (auto [cls, field] : {std::pair{"Panel1_Railing", "m_DogDarkImage"}, {"Pop1_Box", "m_BoxLockImage"},
                              {"Pop1_Line", "m_LightImages"}, {"UIRoot", "m_DarkMaskImage"}, {"Window_Bag", "m_BagItemTemplate"},
                              {"GetItem", "m_Mission"}}) {
        const tr::FieldInfo* f = reg.FindField(*reg.FindClass(std::string_view(cls)), field);
        // A null result means no such field, so the test stops here before reading its required
        // flag.
        ASSERT_NE(f, nullptr) << cls << "." << field;
        EXPECT_TRUE(f->required) << cls << "." << field;
    }
    EXPECT_FALSE(reg.FindField(*reg.FindClass(std::string_view("Window_Start")), "m_TesterButtonsGo")->required);
}

}  // namespace
