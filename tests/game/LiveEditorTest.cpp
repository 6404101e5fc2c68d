// The designer's live editor without a window: edits of a live level saved into its prefab file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runner/Engine.h"
#include "engine/runner/Options.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/GameRegistry.h"
#include "game/debug/LiveEditorModel.h"
#include "platform/null/NullPlatform.h"
#include "platform/sdl/SdlImageCodec.h"
#include "tests/support/TempAssets.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the live editor's model on a real engine: a test selects an object of an instantiated
// prefab, changes it through the model, saves, and then compares the report and the prefab files'
// text. Most fixture tests edit copies of two shipped prefabs in a temporary folder, while the
// free-standing tests write small prefabs of their own. Edits show on the live object at once and
// wait as pending until Save writes or refuses them. To see what a file now holds, the prefab has
// to be loaded again into a new engine.
std::string ReadText(const fs::path& file) {
    // Binary mode keeps line ends as they are on disk, so comparing two texts compares the files'
    // bytes.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the line ends, and a newline at the end of the text adds no empty line:
    // "a\nb\n" gives two lines.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Level 1's prefab copied into a folder of its own, served before the build's assets and saved into.
struct LiveEditorFixture : ::testing::Test {
    // Members are destroyed from the last to the first, so the model goes before the engine it
    // refers to, and the engine before the platform and codec. The folder comes first because the
    // two paths below are built from it.
    testing_support::TempFolder sources{"live editor"};
    tr::SdlImageCodec codec;
    tr::NullPlatform platform{&codec};
    std::unique_ptr<tr::Engine> engine;
    std::unique_ptr<game::LiveEditorModel> model;
    fs::path mission = sources.Path() / "Prefabs/Missions/Mission1.json";
    fs::path wheel = sources.Path() / "Prefabs/Common/LockWheel.json";
    std::string original, originalWheel;

    void SetUp() override {
        for (const char* p : {"Prefabs/Missions/Mission1.json", "Prefabs/Common/LockWheel.json"}) {
            // copy_file does not create folders, so the parents must exist first.
            fs::create_directories((sources.Path() / p).parent_path());
            fs::copy_file(fs::path(TR_BUILD_ASSETS) / p, sources.Path() / p);
        }
        // Both texts are taken before any edit and are what the tests later compare the files
        // with.
        original = ReadText(mission);
        originalWheel = ReadText(wheel);
        Load();
    }
    // Starts over from the files on disk, dropping unsaved edits with the old model. The model
    // goes first because it was built on a reference to the engine that the next line replaces.
    // Every SceneObject pointer taken before a call belongs to the old scene and must be looked up
    // again.
    void Load() {
        model.reset();
        engine = std::make_unique<tr::Engine>(platform.Services(), tr::EngineConfig{TR_BUILD_ASSETS, "", {sources.Path().string()}});
        // The classes must be known before the prefab that uses them is instantiated.
        game::RegisterGameClasses(engine->Registry());
        ASSERT_NE(engine->Prefabs().Instantiate("Prefabs/Missions/Mission1", engine->GetScene().Root()), nullptr);
        model = std::make_unique<game::LiveEditorModel>(*engine, sources.Path().string());
    }
    tr::SceneObject* Obj(const std::string& path) { return engine->GetScene().FindPath(path); }
    // The index of the first component of that class on the selected object.
    std::size_t ComponentOf(const std::string& className) {
        // What is returned is the component's index on the object, as SetField takes it, not the
        // number of the row. An object has to be selected first.
        for (const auto& row : model->Fields())
            if (row.className == className) return row.component;
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the test goes on with index 0.
        ADD_FAILURE() << "no " << className;
        return 0;
    }
};

}  // namespace

// Sets three values on one object, saves, and finds the changed stretch of the file by counting
// the equal lines from the top and from the bottom.
TEST_F(LiveEditorFixture, SavedEditsChangeExactlyThoseValuesInTheFile) {
    model->Select(Obj("Mission1/Room/Knife"));
    std::size_t image = ComponentOf("Image");
    // The last two digits are alpha: hex 80 is 128, which is why the reloaded alpha is compared
    // with 128 / 255.
    EXPECT_TRUE(model->SetField(image, "m_Color", "#ff000080"));
    EXPECT_TRUE(model->SetField(image, "m_RaycastTarget", false));
    model->SetPosition({1250.4f, -570.6f});  // snapped to whole units
    // Live at once, before any save.
    auto* picture = Obj("Mission1/Room/Knife")->GetComponent<tr::Image>();
    EXPECT_FLOAT_EQ(picture->m_Color.g, 0);
    EXPECT_FALSE(picture->m_RaycastTarget);
    // Three edits of the same object make one pending entry.
    ASSERT_EQ(model->Pending().size(), 1u);

    game::LiveEditorModel::SaveReport report = model->Save();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.refused.empty()) << report.refused.front();
    ASSERT_EQ(report.written.size(), 1u);
    EXPECT_TRUE(model->Pending().empty());

    // Every line outside the knife's object is the same, byte for byte.
    std::vector<std::string> before = Lines(original), after = Lines(ReadText(mission));
    // The index of the line that names the knife; the first difference may not come before it.
    std::size_t knife = 0;
    while (knife < before.size() && before[knife].find("\"name\": \"Knife\"") == std::string::npos) ++knife;
    std::size_t first = 0;
    while (first < before.size() && first < after.size() && before[first] == after[first]) ++first;
    // Counts equal lines from the end. With 102 lines after the save and a tail of 60, the last
    // changed line is number 41 counted from 0, and 102 - 60 = 42 is the index just past it.
    std::size_t tail = 0;
    while (tail < before.size() && tail < after.size() && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    EXPECT_GE(first, knife);
    EXPECT_LE(after.size() - tail, knife + 12) << "changes reach past the knife's object";
    EXPECT_EQ(ReadText(wheel), originalWheel);

    // A fresh load reads the three values, and the rest of the knife as it was.
    Load();
    tr::SceneObject* reloaded = Obj("Mission1/Room/Knife");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Layout().anchoredPosition.x, 1250);
    // -570.6 goes to the nearest whole number, -571; cutting off the fraction would have given
    // -570.
    EXPECT_EQ(reloaded->Layout().anchoredPosition.y, -571);
    auto* image2 = reloaded->GetComponent<tr::Image>();
    EXPECT_NEAR(image2->m_Color.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(image2->m_RaycastTarget);
    ASSERT_TRUE(image2->m_Sprite);
    // The sprite was not edited, so it must survive the save unchanged.
    EXPECT_EQ(image2->m_Sprite->path, "Sprites/Level01/room_knife");
}

// Edits an instance's root and a part within it in one save: the first is written to the outer
// prefab, the second refused, and neither stops the other.
TEST_F(LiveEditorFixture, AnInstanceSavesItsLayoutWhereItIsPlacedAndNeverIntoTheInnerPrefab) {
    const std::string w0 = "Mission1/Room/BoxPop/Scene/Wheels/W0";
    ASSERT_NE(Obj(w0), nullptr);
    ASSERT_GT(Obj(w0)->ChildCount(), 0u);
    EXPECT_EQ(model->SourceFile(*Obj("Mission1/Room/Knife")), "Prefabs/Missions/Mission1.json");
    // The root of an instance counts to the file that places it, its children to the instance's
    // own prefab.
    EXPECT_EQ(model->SourceFile(*Obj(w0)), "Prefabs/Missions/Mission1.json (an instance of Prefabs/Common/LockWheel)");
    EXPECT_EQ(model->SourceFile(*Obj(w0)->Child(0)), "Prefabs/Common/LockWheel.json (inside an instance)");
    model->Select(Obj(w0));
    model->SetPosition({-150, 4});
    ASSERT_GT(Obj(w0)->ChildCount(), 0u);
    model->Select(Obj(w0)->Child(0));  // a part inside the instance belongs to the wheel's own prefab
    model->SetActive(false);
    game::LiveEditorModel::SaveReport report = model->Save();
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_NE(report.refused[0].find("part of an instance of Prefabs/Common/LockWheel"), std::string::npos);
    EXPECT_EQ(report.written.size(), 1u);
    EXPECT_EQ(ReadText(wheel), originalWheel);
    std::string saved = ReadText(mission);
    // The text must match exactly: the entry stays on one line and gains only the position, with
    // no other layout value written out.
    EXPECT_NE(saved.find(R"({"name": "W0", "prefab": "Prefabs/Common/LockWheel", "layout": {"position": [-150, 4]}})"),
              std::string::npos) << saved.substr(saved.find("\"W0\"") - 20, 200);
    EXPECT_EQ(model->Pending().size(), 1u);  // the refused edit is kept, the saved one forgotten
}

// The Image on Inst comes from Inner.json, and the entry in Outer.json has no place for its
// fields, so the edit can be saved into neither file.
TEST(LiveEditorInstances, FieldsOfAnInstanceAreRefusedAndNothingOfARefusedEditIsWritten) {
    testing_support::TempAssets files;
    const std::string inner = R"({"name": "Inner", "components": [{"type": "Image"}], "children": [{"name": "Part"}]})" "\n";
    const std::string outer = "{\n  \"name\": \"Outer\",\n  \"children\": [{\"name\": \"Inst\", \"prefab\": \"Prefabs/Inner\"}]\n}\n";
    files.Write("Prefabs/Inner.json", inner);
    files.Write("Prefabs/Outer.json", outer);
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    ASSERT_NE(engine.Prefabs().Instantiate("Prefabs/Outer", engine.GetScene().Root()), nullptr);
    game::LiveEditorModel model(engine, files.Root());
    model.Select(engine.GetScene().FindPath("Outer/Inst"));
    // The edit is accepted on the live object; the refusal comes only from Save.
    EXPECT_TRUE(model.SetField(0, "m_RaycastTarget", false));
    game::LiveEditorModel::SaveReport report = model.Save();
    ASSERT_EQ(report.refused.size(), 1u);
    EXPECT_NE(report.refused[0].find("overrides only its name, active flag and layout"), std::string::npos);
    EXPECT_TRUE(report.written.empty());
    EXPECT_EQ(ReadText(fs::path(files.Root()) / "Prefabs/Outer.json"), outer);
    EXPECT_EQ(ReadText(fs::path(files.Root()) / "Prefabs/Inner.json"), inner);
}

TEST_F(LiveEditorFixture, AValueThatDoesNotReadChangesNothing) {
    model->Select(Obj("Mission1/Room/Knife"));
    std::size_t image = ComponentOf("Image");
    // Capturing starts after the selection and the lookup, so the three lines counted below come
    // from the three refused values alone.
    tr::LogCapture log;
    struct Case {
        const char* field;
        tr::Json value;
    };
    // A string that is no colour, a number for a flag, and a field the component does not have.
    for (const Case& c : {Case{"m_Color", "not a colour"}, Case{"m_RaycastTarget", 3}, Case{"m_Nothing", 1}})
        EXPECT_FALSE(model->SetField(image, c.field, c.value)) << c.field;
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(model->Pending().empty());
    EXPECT_TRUE(model->Save().written.empty());
    EXPECT_EQ(ReadText(mission), original);
}

// Later siblings are drawn over earlier ones. Back spans -200 to 200 both ways, and Front 0 to 200
// across and -100 to 100 up, so (120, 0) lies in both and Front wins. (350, 350) lies only in the
// inactive, the empty and the fully transparent object, none of which can be picked.
TEST(LiveEditorPick, FindsTheTopMostDrawnObjectUnderThePointer) {
    testing_support::TempAssets files;
    files.Write("Prefabs/Stack.json", R"({"name": "Stack", "components": [{"type": "Canvas"}], "children": [
      {"name": "Back", "layout": {"size": [400, 400]}, "components": [{"type": "Image"}]},
      {"name": "Front", "layout": {"position": [100, 0], "size": [200, 200]}, "components": [{"type": "Image"}]},
      {"name": "Hidden", "active": false, "layout": {"size": [800, 800]}, "components": [{"type": "Image"}]},
      {"name": "Empty", "layout": {"size": [800, 800]}},
      {"name": "Clear", "layout": {"size": [800, 800]}, "components": [{"type": "Image", "m_Color": "#ffffff00"}]}
    ]})");
    tr::NullPlatform platform{&files.Codec()};
    tr::Engine engine(platform.Services(), tr::EngineConfig{files.Root(), ""});
    ASSERT_NE(engine.Prefabs().Instantiate("Prefabs/Stack", engine.GetScene().Root()), nullptr);
    game::LiveEditorModel model(engine, files.Root());
    tr::Camera camera = engine.MainCamera();
    struct Case {
        tr::Vec2 world;
        const char* picked;
    };
    for (const Case& c : {Case{{120, 0}, "Front"}, Case{{-150, 0}, "Back"}, Case{{350, 350}, ""}}) {
        // PickAt takes a point on the screen, so the world point goes through the camera first.
        tr::SceneObject* o = model.PickAt(camera.WorldToScreen(c.world));
        EXPECT_EQ(o ? o->Name() : std::string(), c.picked) << c.world.x << "," << c.world.y;
    }
    model.Select(engine.GetScene().FindPath("Stack/Front"));
    std::vector<tr::Vec2> corners = model.ScreenCorners(*model.Selected());
    ASSERT_EQ(corners.size(), 4u);
    // Front's corner 0 lies on its left edge, at world x 0, and corner 2 on its top edge, at world
    // y 100.
    EXPECT_EQ(corners[0].x, camera.WorldToScreen({0, -100}).x);
    EXPECT_EQ(corners[2].y, camera.WorldToScreen({200, 100}).y);
}

TEST(LiveEditorOption, ComesOnlyWithTheTestersBuild) {
    std::string error;
    EXPECT_FALSE(tr::ParseOptions({"--inspect"}, error));
    EXPECT_EQ(error, "--inspect needs --dev");
    auto o = tr::ParseOptions({"--dev", "--inspect"}, error);
    // Stops here when parsing fails, since the next line reads through the optional.
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->inspect);
}
