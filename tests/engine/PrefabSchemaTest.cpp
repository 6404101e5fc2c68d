/*
 * Registered classes, records and enumerations are turned into a JSON Schema for prefab files, and
 * these tests compare its definitions with what was registered. The fixture registers the engine's
 * classes and a small door family, builds the schema once per test and keeps only its "$defs"
 * part, where the tests look entries up by names such as "component.Door". The last two tests
 * cover the command line: first how the option is parsed, then a run that writes the file and
 * reports success or failure in its exit code.
 */
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/PrefabSchema.h"
#include "engine/runner/Options.h"
#include "engine/runner/Runner.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Image.h"
#include "platform/null/NullPlatform.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TempFolder.h"

using namespace tr;
using Json = nlohmann::json;

namespace {

enum class Side { Left = 0, Right = 1 };

struct Hinge {
    float m_Angle = 90;
    SpritePtr m_Picture;
};

// Abstract because of the pure virtual Swing, so no instance can be made to read defaults from.
// Its entry must still show 2 for m_Knocks, which therefore has to come from a derived class such
// as Door.
struct DoorBase : Component {
    virtual void Swing() = 0;
    int m_Knocks = 2;
    Ref<Image> m_Frame;
};

struct Door : DoorBase {
    void Swing() override {}
    void Btn_Open() {}
    Side m_Side = Side::Right;
    // In the schema this default is written as "#ff000080": the alpha 0.5 times 255 is 127.5,
    // which is rounded up to 128, or 80 in hex.
    Color m_Tint{1, 0, 0, 0.5f};
    std::vector<Ref<Image>> m_Panes;
    std::array<SpritePtr, 2> m_States;
    std::shared_ptr<Hinge> m_Hinge;
};

struct SchemaFixture : ::testing::Test {
    ClassRegistry reg;
    Json defs;

    void SetUp() override {
        RegisterEngineClasses(reg);
        reg.Enum<Side>("Side", {{"Left", Side::Left}, {"Right", Side::Right}});
        // Required() applies to the field named just before it, so here m_Picture is required and
        // m_Angle is not. Moving a Field line between the two would change which one is required.
        reg.Record<Hinge>("Hinge")
            .Field("m_Angle", &Hinge::m_Angle, "how far it opens")
            .Field("m_Picture", &Hinge::m_Picture, "its picture")
            .Required();
        reg.Class<DoorBase>("DoorBase")
            .Field("m_Knocks", &DoorBase::m_Knocks, "knocks before it opens")
            .Field("m_Frame", &DoorBase::m_Frame, "the frame")
            .Required();
        reg.Class<Door>("Door", "DoorBase")
            .Field("m_Side", &Door::m_Side, "where the hinges are")
            .Field("m_Tint", &Door::m_Tint, "colour of the wood")
            .Field("m_Panes", &Door::m_Panes, "the glass panes")
            .Required()
            .Field("m_States", &Door::m_States, "closed and open pictures")
            .Field("m_Hinge", &Door::m_Hinge, "the hinge")
            .Handler("Btn_Open", &Door::Btn_Open);
        Json schema = PrefabSchema(reg);
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests never run
        // against definitions taken from a schema of the wrong shape.
        ASSERT_EQ(schema["$schema"], "https://json-schema.org/draft/2020-12/schema");
        ASSERT_EQ(schema["$ref"], "#/$defs/object");
        defs = schema["$defs"];
    }
};

TEST_F(SchemaFixture, AClassListsItsOwnAndInheritedFieldsWithMeaningsDefaultsAndRequiredOnes) {
    const Json& door = defs["component.Door"];
    // JSON arrays compare in order, so this also fixes the sequence: "type" first, then the
    // inherited m_Frame, then Door's own m_Panes.
    EXPECT_EQ(door["required"], Json({"type", "m_Frame", "m_Panes"}));
    EXPECT_EQ(door["additionalProperties"], false);
    const Json& p = door["properties"];
    EXPECT_EQ(p["type"]["const"], "Door");
    EXPECT_EQ(p["m_Knocks"]["default"], 2);
    EXPECT_EQ(p["m_Knocks"]["type"], "integer");
    EXPECT_EQ(p["m_Knocks"]["description"], "knocks before it opens");
    EXPECT_EQ(p["m_Side"]["default"], "Right");
    EXPECT_EQ(p["m_Side"]["$ref"], "#/$defs/enum.Side");
    EXPECT_EQ(p["m_Tint"]["default"], "#ff000080");
    // The array always has two slots, so its default is two nulls, and its minimum length is 2
    // although the field is optional.
    EXPECT_EQ(p["m_States"]["default"], Json({nullptr, nullptr}));
    EXPECT_EQ(p["m_States"]["minItems"], 2);
    EXPECT_EQ(p["m_Hinge"]["default"], nullptr);
    EXPECT_NE(door["description"].get<std::string>().find("Btn_Open"), std::string::npos);
}

TEST_F(SchemaFixture, ARequiredReferenceTakesNoNullAndARequiredListNoEmptySlot) {
    const Json& p = defs["component.Door"]["properties"];
    EXPECT_EQ(p["m_Frame"]["$ref"], "#/$defs/value.ComponentRef");
    // A required reference has no usable default: an empty one would be null, which the field does
    // not admit.
    EXPECT_FALSE(p["m_Frame"].contains("default"));
    EXPECT_EQ(p["m_Panes"]["type"], "array");
    // The minimum of 1 comes from Required() on a vector, unlike the 2 of m_States, which comes
    // from the array's size.
    EXPECT_EQ(p["m_Panes"]["minItems"], 1);
    EXPECT_EQ(p["m_Panes"]["items"]["$ref"], "#/$defs/value.ComponentRef");
    EXPECT_EQ(p["m_Panes"]["title"], "list of Image reference");
    // Optional ones admit null, and so do the slots of an optional list.
    EXPECT_EQ(p["m_Hinge"]["anyOf"][1], Json({{"type", "null"}}));
    EXPECT_EQ(p["m_States"]["items"]["anyOf"][1], Json({{"type", "null"}}));
}

TEST_F(SchemaFixture, AnAbstractClassIsDescribedButCannotBePlaced) {
    EXPECT_EQ(defs["component.DoorBase"]["properties"]["m_Knocks"]["default"], 2);  // from a class that can be made
    // This list holds the names that may stand in a component's "type". DoorBase has a definition
    // but must be absent here, since an object of it cannot be created.
    const Json& types = defs["component"]["properties"]["type"]["enum"];
    EXPECT_NE(std::find(types.begin(), types.end(), "Door"), types.end());
    EXPECT_EQ(std::find(types.begin(), types.end(), "DoorBase"), types.end());
}

TEST_F(SchemaFixture, RecordsEnumerationsAndHandlersHaveTheirDefinitions) {
    EXPECT_EQ(defs["record.Hinge"]["required"], Json({"m_Picture"}));
    EXPECT_EQ(defs["record.Hinge"]["properties"]["m_Angle"]["default"], 90);
    // Numbers are listed beside the names because prefabs may use either.
    EXPECT_EQ(defs["enum.Side"]["enum"], Json({"Left", "Right", 0, 1}));
    const Json& handlers = defs["value.HandlerBinding"]["properties"]["handler"]["enum"];
    EXPECT_NE(std::find(handlers.begin(), handlers.end(), "Btn_Open"), handlers.end());
}

TEST(DumpSchemaOption, TakesAnOptionalFileName) {
    struct Case {
        std::vector<std::string> args;
        std::string file;
        bool headless;
    };
    // The word after the option is taken as a file name unless it is an option itself: in the
    // third case "--headless" must switch that flag on and leave the file name empty.
    for (const Case& c : {Case{{"--dump-schema"}, "", false}, Case{{"--dump-schema", "out.json", "--headless"}, "out.json", true},
                          Case{{"--dump-schema", "--headless"}, "", true}}) {
        std::string error;
        auto o = ParseOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        EXPECT_TRUE(o->dumpSchema);
        EXPECT_EQ(o->schemaFile, c.file);
        EXPECT_EQ(o->headless, c.headless);
    }
}

TEST(DumpSchemaOption, WritesTheFileOrFailsWhenItCannot) {
    testing_support::TempAssets files;
    testing_support::TempFolder out("schema");
    NullPlatform platform{&files.Codec()};
    Options o;
    o.dumpSchema = true;
    o.assetRoot = files.Root();
    o.schemaFile = (out.Path() / "prefab.schema.json").string();
    // The hooks are left empty, so the check below looks for an engine class, component.Image,
    // rather than one that a game would register.
    EXPECT_EQ(tr::Run(o, platform.Services(), GameHooks{}), 0);
    Json schema = Json::parse(std::ifstream(o.schemaFile));
    EXPECT_TRUE(schema["$defs"].contains("component.Image"));
    // The parent folder does not exist, so the file cannot be opened, and the run must return 1
    // instead of seeming to succeed.
    o.schemaFile = (out.Path() / "no-such-folder" / "prefab.schema.json").string();
    EXPECT_EQ(tr::Run(o, platform.Services(), GameHooks{}), 1);
}

}  // namespace
