/*
 * Prefab JSON written into an asset folder is turned into live objects, and these tests check what
 * comes out: field values, references between objects, button bindings, clones and the errors
 * logged for bad input. The component types declared here are registered by name, so the JSON can
 * pick them with "type" and fill their members by key. A typical test writes a prefab,
 * instantiates it under a parent in the scene, finds objects by path and compares their members.
 * Tests that look at messages open a LogCapture before the step they watch, so that its output
 * lands in the capture.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/PrefabReader.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EngineClasses.h"
#include "engine/ui/Image.h"
#include "tests/support/PrefabHarness.h"

using namespace tr;

namespace {

// JSON may give a value by its registered name or by its number: in kEverything the list
// ["Pleased", 0] loads as Pleased and Calm.
enum class Mood { Calm = 0, Worried = 1, Pleased = 2 };

struct Line {
    int m_Speaker = 0;
    std::string m_TextId;
};

// This record sits in a list and holds a list of records itself, so a fault deep inside needs an
// index at both levels, as in m_Dialogues[0].m_Lines[0].m_Speaker.
struct Dialogue {
    std::vector<std::string> m_Names;
    std::vector<SpritePtr> m_Portraits;
    std::vector<Line> m_Lines;
};

// The members cover the kinds of value the reader fills. To exercise a further kind, add a member
// here, a Field line in Register, a key in kEverything and a check in EveryFieldKindLoads; with
// one of these left out, the kind is not really tested.
struct Everything : Component {
    int m_Int = 0;
    float m_Float = 0;
    bool m_Bool = false;
    std::string m_String;
    Mood m_Mood = Mood::Calm;
    Vec2 m_Vec;
    Color m_Color;
    SpritePtr m_Sprite;
    Ref<SceneObject> m_Object;
    Ref<Image> m_Image;
    // Typed by the base class on purpose: the JSON points it at Lamp, whose one listed component
    // is an Image, so the lookup has to accept a derived component where a Graphic is asked for.
    Ref<Graphic> m_AnyGraphic;
    std::vector<int> m_Ints;
    std::vector<Ref<Image>> m_Images;
    // The size is fixed by the type, so a JSON list of three flags is a loading error here,
    // whereas the vectors take their length from the JSON.
    std::array<bool, 2> m_Flags{};
    std::vector<Mood> m_Moods;
    std::vector<Dialogue> m_Dialogues;
    // Empty unless the JSON gives an object for it, in which case the reader has to create the
    // Line that the pointer owns.
    std::shared_ptr<Line> m_Shared;

    // Handlers append to this in the order they run, so comparing one vector checks which handlers
    // ran, with what argument and in what order. It is not registered as a field, so a prefab
    // cannot fill it.
    std::vector<std::string> calls;
    void Btn_None() { calls.push_back("none"); }
    void Btn_Int(int v) { calls.push_back("int " + std::to_string(v)); }
    // std::to_string prints a float with six decimals, which is why the binding's "arg": 2 is
    // expected back as "float 2.000000". It also shows that a whole number in the JSON is accepted
    // for a float parameter.
    void Btn_Float(float v) { calls.push_back("float " + std::to_string(v)); }
    void Btn_String(const std::string& s) { calls.push_back("string " + s); }
    // Registered as a pointer to the base member. A call through such a pointer still dispatches
    // virtually, so on a Derived object the override runs and "derived" is recorded instead of
    // "base".
    virtual void Btn_Virtual() { calls.push_back("base"); }
};

// Adds no registered fields or handlers of its own, so every key that kEverything sets on a
// "Derived" component has to be found through the parent class.
struct Derived : Everything {
    void Btn_Virtual() override { calls.push_back("derived"); }
};

// The strings are what prefab JSON uses and what error messages print, while the member pointers
// say where a value goes. Renaming a C++ member alone is harmless to the prefabs; changing a
// string here makes the JSON in these tests fail with unknown fields or handlers.
void Register(ClassRegistry& r) {
    r.Enum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Worried", Mood::Worried}, {"Pleased", Mood::Pleased}});
    r.Record<Line>("Line").Field("m_Speaker", &Line::m_Speaker).Field("m_TextId", &Line::m_TextId);
    r.Record<Dialogue>("Dialogue")
        .Field("m_Names", &Dialogue::m_Names)
        .Field("m_Portraits", &Dialogue::m_Portraits)
        .Field("m_Lines", &Dialogue::m_Lines);
    r.Class<Everything>("Everything")
        .Field("m_Int", &Everything::m_Int)
        .Field("m_Float", &Everything::m_Float)
        .Field("m_Bool", &Everything::m_Bool)
        .Field("m_String", &Everything::m_String)
        .Field("m_Mood", &Everything::m_Mood)
        .Field("m_Vec", &Everything::m_Vec)
        .Field("m_Color", &Everything::m_Color)
        .Field("m_Sprite", &Everything::m_Sprite)
        .Field("m_Object", &Everything::m_Object)
        .Field("m_Image", &Everything::m_Image)
        .Field("m_AnyGraphic", &Everything::m_AnyGraphic)
        .Field("m_Ints", &Everything::m_Ints)
        .Field("m_Images", &Everything::m_Images)
        .Field("m_Flags", &Everything::m_Flags)
        .Field("m_Moods", &Everything::m_Moods)
        .Field("m_Dialogues", &Everything::m_Dialogues)
        .Field("m_Shared", &Everything::m_Shared)
        .Handler("Btn_None", &Everything::Btn_None)
        .Handler("Btn_Int", &Everything::Btn_Int)
        .Handler("Btn_Float", &Everything::Btn_Float)
        .Handler("Btn_String", &Everything::Btn_String)
        .Handler("Btn_Virtual", &Everything::Btn_Virtual);
    // The second argument names the registered parent. Through it Derived takes over the fields
    // and handlers above, and a reference such as "@Script#Everything" can match a Derived
    // component.
    r.Class<Derived>("Derived", "Everything");
}

struct PrefabFixture : ::testing::Test, testing_support::PrefabHarness {
    void SetUp() override {
        Register(registry);
        // The two pictures differ in size so that a test can tell by width alone which sprite was
        // loaded: 4 for dot, 8 for face.
        files.Picture("Sprites/t/dot.png", 4, 2);
        files.Picture("Sprites/t/face.png", 8, 8);
    }
};

// A reference starts with "@" and a path counted from the prefab's root, not from the object that
// holds it; "@" alone is the root, and "#Type" picks a component on the object found. The data
// mixes the accepted spellings on purpose: one colour is a hex string and another a list of four
// numbers, and component references appear both with and without "#Type".
const char* kEverything = R"({
  // comments are allowed
  "name": "Root",
  "children": [
    {"name": "Room", "children": [
      {"name": "Door", "layout": {"anchor": [0, 1], "pivot": [0, 1], "position": [10, -20], "size": [30, 40],
                                  "rotation": 15, "scale": [2, 3]},
       "components": [{"type": "Image", "m_Sprite": "Sprites/t/dot", "m_Color": "#ff000080", "m_RaycastTarget": false}]},
      {"name": "Lamp", "active": false, "components": [{"type": "Image"}]}
    ]},
    {"name": "Script", "components": [{"type": "Derived",
      "m_Int": 7, "m_Float": 0.25, "m_Bool": true, "m_String": "Ада 你好", "m_Mood": "Worried",
      "m_Vec": [1.5, -2], "m_Color": [0, 0.5, 1, 0.25], "m_Sprite": "Sprites/t/face",
      "m_Object": "@Room/Lamp", "m_Image": "@Room/Door#Image", "m_AnyGraphic": "@Room/Lamp",
      "m_Ints": [1, 2, 3], "m_Images": ["@Room/Door", null, "@Room/Lamp#Image"], "m_Flags": [false, true],
      "m_Moods": ["Pleased", 0],
      "m_Dialogues": [{"m_Names": ["M1_NAME_HERO"], "m_Portraits": ["Sprites/t/face"],
                       "m_Lines": [{"m_Speaker": 0, "m_TextId": "M1_OPEN_01"}, {"m_Speaker": 1, "m_TextId": "M1_OPEN_02"}]}],
      "m_Shared": {"m_Speaker": 3, "m_TextId": "x"}
    }, {"type": "Button", "m_OnClick": [
        {"target": "@Script#Everything", "handler": "Btn_None"},
        {"target": "@Script", "handler": "Btn_Int", "arg": 4},
        {"target": "@Script", "handler": "Btn_Float", "arg": 2},
        {"target": "@Script", "handler": "Btn_String", "arg": "Key"},
        {"target": "@Script#Derived", "handler": "Btn_Virtual"}]}]}
  ]
})";

}  // namespace

TEST_F(PrefabFixture, EveryFieldKindLoads) {
    files.Write("Prefabs/All.json", kEverything);
    LogCapture log;
    // Asset paths carry no extension: the file written as Prefabs/All.json is asked for as
    // "Prefabs/All".
    SceneObject* root = reader.Instantiate("Prefabs/All", scene.Root());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 0) << (log.Lines().empty() ? "" : log.Lines()[0].message);

    SceneObject* door = root->FindPath("Room/Door");
    ASSERT_NE(door, nullptr);
    const RectTransform& r = door->Layout();
    // The layout has a single "anchor" key, and its [0, 1] must reach both anchorMin and
    // anchorMax.
    EXPECT_EQ(r.anchorMin, Vec2(0, 1));
    EXPECT_EQ(r.anchorMax, Vec2(0, 1));
    EXPECT_EQ(r.anchoredPosition, Vec2(10, -20));
    EXPECT_EQ(r.sizeDelta, Vec2(30, 40));
    EXPECT_EQ(r.rotation, 15);
    EXPECT_EQ(r.scale, Vec2(2, 3));
    auto* img = door->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    ASSERT_TRUE(img->m_Sprite);
    EXPECT_EQ(img->m_Sprite->Width(), 4);
    EXPECT_EQ(img->m_Sprite->Height(), 2);
    // The last two hex digits of "#ff000080" are the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502. That is not an exact float, hence the tolerance.
    EXPECT_NEAR(img->m_Color.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(img->Clickable());
    EXPECT_FALSE(root->FindPath("Room/Lamp")->ActiveSelf());

    // The component is looked up by its base type although the prefab created a Derived. The cast
    // below then checks the real type; since casting a null pointer gives null, the same assertion
    // also stops the test before e is dereferenced when nothing was found.
    auto* e = root->FindPath("Script")->GetComponent<Everything>();
    ASSERT_NE(dynamic_cast<Derived*>(e), nullptr);
    EXPECT_EQ(e->m_Int, 7);
    EXPECT_FLOAT_EQ(e->m_Float, 0.25f);
    EXPECT_TRUE(e->m_Bool);
    EXPECT_EQ(e->m_String, "Ада 你好");
    EXPECT_EQ(e->m_Mood, Mood::Worried);
    EXPECT_EQ(e->m_Vec, Vec2(1.5f, -2));
    EXPECT_EQ(e->m_Color, Color(0, 0.5f, 1, 0.25f));
    EXPECT_EQ(e->m_Sprite->Width(), 8);
    EXPECT_EQ(e->m_Object.Get(), root->FindPath("Room/Lamp"));
    EXPECT_EQ(e->m_Image.Get(), img);
    EXPECT_EQ(e->m_AnyGraphic.Get(), root->FindPath("Room/Lamp")->GetComponent<Graphic>());
    EXPECT_EQ(e->m_Ints, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(e->m_Images.size(), 3u);
    EXPECT_EQ(e->m_Images[0].Get(), img);
    // A null in the JSON list keeps its place as an empty reference. Dropping it would shrink the
    // list to two and move Lamp's image from index 2 to index 1.
    EXPECT_FALSE(e->m_Images[1]);
    EXPECT_TRUE(e->m_Images[2]);
    EXPECT_EQ(e->m_Flags, (std::array<bool, 2>{false, true}));
    EXPECT_EQ(e->m_Moods, (std::vector<Mood>{Mood::Pleased, Mood::Calm}));
    ASSERT_EQ(e->m_Dialogues.size(), 1u);
    EXPECT_EQ(e->m_Dialogues[0].m_Names[0], "M1_NAME_HERO");
    EXPECT_EQ(e->m_Dialogues[0].m_Portraits[0].get(), e->m_Sprite.get());  // one sprite, shared
    ASSERT_EQ(e->m_Dialogues[0].m_Lines.size(), 2u);
    EXPECT_EQ(e->m_Dialogues[0].m_Lines[1].m_TextId, "M1_OPEN_02");
    ASSERT_TRUE(e->m_Shared);
    EXPECT_EQ(e->m_Shared->m_Speaker, 3);

    auto* button = root->FindPath("Script")->GetComponent<Button>();
    // One click runs all five bindings in the order the JSON lists them, and the comparison below
    // depends on that order.
    button->Click();
    EXPECT_EQ(e->calls, (std::vector<std::string>{"none", "int 4", "float 2.000000", "string Key", "derived"}));
}

// Each row is a small broken prefab with the fragments its report must contain. The location part
// matters as much as the reason, because it is what leads someone from a log line to the right
// object and field in a large prefab.
TEST_F(PrefabFixture, EachLoadingErrorNamesFileObjectAndField) {
    struct Case {
        const char* json;
        std::vector<const char*> expect;
    };
    // The first row expects "Prefabs/T.json" in the message, so the text under test goes by the
    // name Prefabs/T. The row whose child is the prefab "Prefabs/T" therefore nests itself, and
    // loading has to stop at a depth limit with an error rather than recurse without end.
    const Case cases[] = {
        {R"({"name":"R","components":[{"type":"Nope"}]})", {"Prefabs/T.json: object '<root>', component 'Nope'", "unknown component type"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Nope":1}]})", {"component 'Everything', field 'm_Nope'", "unknown field"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Int":"seven"}]})", {"field 'm_Int'", "expected a whole number"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Mood":"Angry"}]})", {"field 'm_Mood'", "'Angry' is not a value of Mood"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Flags":[true,true,true]}]})", {"field 'm_Flags'", "array of 2"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Sprite":"Sprites/t/none"}]})", {"field 'm_Sprite'", "sprite not found: 'Sprites/t/none'"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Sprite":"../outside"}]})", {"leaves the asset root"}},
        {R"({"name":"R","children":[{"name":"K","components":[{"type":"Everything","m_Object":"@Gone"}]}]})",
         {"object 'K', component 'Everything', field 'm_Object'", "'@Gone' names no object"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Image":"@"}]})", {"field 'm_Image'", "has no component of type Image"}},
        {R"({"name":"R","components":[{"type":"Everything","m_Dialogues":[{"m_Lines":[{"m_Speaker":"x"}]}]}]})",
         {"field 'm_Dialogues[0].m_Lines[0].m_Speaker'", "expected a whole number"}},
        {R"({"name":"R","components":[{"type":"Everything"},{"type":"Button","m_OnClick":[{"target":"@","handler":"Btn_Nope"}]}]})",
         {"field 'm_OnClick[0]'", "has no component with a handler 'Btn_Nope'"}},
        {R"({"name":"R","components":[{"type":"Everything"},{"type":"Button","m_OnClick":[{"target":"@","handler":"Btn_Int","arg":"x"}]}]})",
         {"handler 'Btn_Int' takes a whole number, the binding gives a string"}},
        {R"({"name":"R","components":[{"type":"Everything"},{"type":"Button","m_OnClick":[{"target":"@#Button","handler":"Btn_None"}]}]})",
         {"has no component with a handler 'Btn_None'"}},
        {R"({"name":"R","layout":{"posX":1}})", {"field 'layout.posX'", "unknown layout key"}},
        {R"({"name":"R","colour":1})", {"unknown key of an object"}},
        {R"({"name":"R","children":[{"prefab":"Prefabs/T"}]})", {"nest deeper"}},
        {R"({"name":"R","components":[{"type":"Graphic","m_Color":"#12"}]})", {"expected a colour"}},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto faults = Faults(c.json);
        ASSERT_FALSE(faults.empty()) << c.json;
        // All faults are joined before searching, so the fragments of a row may come from
        // different faults and in any order.
        std::string all;
        for (auto& f : faults) all += f + "\n";
        for (const char* e : c.expect) EXPECT_NE(all.find(e), std::string::npos) << "want '" << e << "' in:\n" << all;
        // Returned faults are not enough: the problem must reach the log as an error too. The
        // bound is a minimum because one mistake may lead to more than one message.
        EXPECT_GE(log.Count(LogKind::Error), 1) << c.json;
    }
}

TEST_F(PrefabFixture, MalformedJsonIsReportedWithItsLine) {
    // The stray comma in "[,]" is on the third line of the text, so the message must carry
    // "Prefabs/Bad.json:3:" and no prefab may be returned.
    files.Write("Prefabs/Bad.json", "{\n  \"name\": \"R\",\n  \"children\": [,]\n}\n");
    LogCapture log;
    EXPECT_EQ(assets.LoadPrefab("Prefabs/Bad"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Bad.json:3:", LogKind::Error)) << log.Lines().at(0).message;
}

// The error count is exact: a second message about the same failure from another layer would fail
// the test, just as silence would.
TEST_F(PrefabFixture, MissingAssetsAndEscapingPathsLogOneErrorAndReturnNothing) {
    struct Case {
        const char* path;
        const char* message;
    };
    // "Prefabs/../../x" goes down one folder and up two, so it ends above the root although it
    // starts inside. "Prefabs//T" never leaves the root but has an empty part, and so gets a
    // different message.
    const Case cases[] = {
        {"Prefabs/Missing", "prefab not found: 'Prefabs/Missing'"},
        {"../Prefabs/T", "leaves the asset root"},
        {"/etc/passwd", "leaves the asset root"},
        {"Prefabs/../../x", "leaves the asset root"},
        {"Prefabs//T", "malformed"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each row starts counting from zero.
        LogCapture log;
        EXPECT_EQ(reader.Instantiate(c.path, scene.Root()), nullptr) << c.path;
        EXPECT_EQ(log.Count(LogKind::Error), 1) << c.path;
        EXPECT_TRUE(log.Contains(c.message)) << c.path;
    }
    // One capture spans both loads, so the expected count of 2 stands for one error from the
    // sprite and one from the text.
    LogCapture log;
    EXPECT_EQ(assets.LoadSprite("Sprites/none"), nullptr);
    EXPECT_EQ(assets.LoadText("Texts/none"), std::nullopt);
    EXPECT_EQ(log.Count(LogKind::Error), 2);
}

TEST_F(PrefabFixture, SymlinkOutOfTheRootIsRefused) {
    // The process id in the name keeps test processes that run at the same time from sharing, and
    // deleting, each other's folder.
    auto outside = std::filesystem::temp_directory_path() / ("tenrooms-outside-" + std::to_string(::getpid()));
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "Secret.json") << R"({"name":"Secret"})";
    // The link itself sits inside the asset root, and "Linked/Secret" holds no "..", so looking at
    // the path's text cannot reveal the problem. The load is refused only if the place the link
    // leads to is checked.
    std::filesystem::create_directory_symlink(outside, std::filesystem::path(files.Root()) / "Linked");
    LogCapture log;
    EXPECT_EQ(assets.LoadPrefab("Linked/Secret"), nullptr);
    EXPECT_TRUE(log.Contains("leaves the asset root"));
    // This folder was made by the test itself, outside the asset root, so the test also removes
    // it.
    std::filesystem::remove_all(outside);
}

TEST_F(PrefabFixture, FolderListingIsSortedAndFiltered) {
    // Written out of name order, so that a listing in order of creation would not pass as sorted.
    // The text file must be filtered out by its extension, and the results lose theirs, which
    // gives them the form in which assets are asked for.
    files.Write("Sounds/2_start.ogg", "x");
    files.Write("Sounds/0_click.ogg", "x");
    files.Write("Sounds/1_level.ogg", "x");
    files.Write("Sounds/readme.txt", "x");
    EXPECT_EQ(assets.ListFolder("Sounds", {".ogg", ".wav"}),
              (std::vector<std::string>{"Sounds/0_click", "Sounds/1_level", "Sounds/2_start"}));
}

TEST_F(PrefabFixture, InstanceKeepsItsLocalLayoutUnderTheNewParent) {
    files.Write("Prefabs/Piece.json", R"({"name":"Piece","layout":{"position":[5,6],"size":[10,10]}})");
    SceneObject* parent = scene.CreateObject("parent");
    // The offset and the quarter turn make the two possible behaviours differ: keeping the world
    // position under this parent would rewrite the local one, whereas keeping the local layout
    // leaves exactly (5, 6).
    parent->Layout().anchoredPosition = {100, 100};
    parent->Layout().rotation = 90;
    SceneObject* piece = reader.Instantiate("Prefabs/Piece", *parent);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Parent(), parent);
    EXPECT_EQ(piece->Layout().anchoredPosition, Vec2(5, 6));
}

TEST_F(PrefabFixture, NestedPrefabResolvesItsOwnReferencesAndTakesOverrides) {
    // "@Digit" must be resolved from the wheel's own root. Lock has no direct child called Digit,
    // so resolving it from the outer prefab would fail.
    files.Write("Prefabs/Wheel.json", R"({"name":"Wheel","children":[{"name":"Digit","components":[{"type":"Image"}]}],
        "components":[{"type":"Everything","m_Image":"@Digit"}]})");
    // Keys beside "prefab" override those of the nested root for that instance only. The outer
    // references use the new names, as in "@Wheel1/Digit", so the name override has to be in place
    // by the time they are resolved.
    files.Write("Prefabs/Lock.json", R"({"name":"Lock","children":[
        {"prefab":"Prefabs/Wheel","name":"Wheel1","layout":{"position":[-50,0]}},
        {"prefab":"Prefabs/Wheel","name":"Wheel2","active":false}],
        "components":[{"type":"Everything","m_Images":["@Wheel1/Digit","@Wheel2/Digit"]}]})");
    LogCapture log;
    SceneObject* lock = reader.Instantiate("Prefabs/Lock", scene.Root());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(log.Count(LogKind::Error), 0);
    SceneObject* w1 = lock->FindPath("Wheel1");
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1->Layout().anchoredPosition, Vec2(-50, 0));
    EXPECT_FALSE(lock->FindPath("Wheel2")->ActiveSelf());
    // Both wheels come from the same file, so this checks that the reference leads to this
    // instance's Digit and not to its twin's.
    EXPECT_EQ(w1->GetComponent<Everything>()->m_Image.Get(), w1->FindPath("Digit")->GetComponent<Image>());
    auto& imgs = lock->GetComponent<Everything>()->m_Images;
    EXPECT_EQ(imgs[1].Get(), lock->FindPath("Wheel2/Digit")->GetComponent<Image>());
}

TEST_F(PrefabFixture, CloneMapsInnerReferencesAndKeepsOuterOnes) {
    // Template holds one reference of each sort: "@Template/Icon" and the Btn_Int target lie
    // inside the part to be cloned, while "@" and the Btn_None target point at Bag, outside it.
    files.Write("Prefabs/Bag.json", R"({"name":"Bag","components":[{"type":"Everything"}],"children":[
        {"name":"Template","active":false,"children":[{"name":"Icon","components":[{"type":"Image"}]}],
         "components":[{"type":"Everything","m_Image":"@Template/Icon","m_Object":"@"},
                       {"type":"Button","m_OnClick":[{"target":"@Template","handler":"Btn_Int","arg":1},
                                                     {"target":"@","handler":"Btn_None"}]}]},
        {"name":"Column"}]})");
    SceneObject* bag = reader.Instantiate("Prefabs/Bag", scene.Root());
    SceneObject* tmpl = bag->FindPath("Template");
    SceneObject* column = bag->FindPath("Column");
    // Changed after loading, so the clone can only have (3, 4) if it copies the live object rather
    // than reading the prefab again.
    tmpl->Layout().anchoredPosition = {3, 4};
    SceneObject* slot = reader.Clone(*tmpl, *column);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->Parent(), column);
    EXPECT_EQ(slot->Layout().anchoredPosition, Vec2(3, 4));
    // The active flag is copied as well, so a clone of a hidden template starts hidden and the
    // caller has to switch it on.
    EXPECT_FALSE(slot->ActiveSelf());
    auto* e = slot->GetComponent<Everything>();
    EXPECT_EQ(e->m_Image.Get(), slot->FindPath("Icon")->GetComponent<Image>());
    EXPECT_EQ(e->m_Object.Get(), bag);
    slot->SetActive(true);
    slot->GetComponent<Button>()->Click();
    // The inner binding must call the copy and the outer one the original Bag. The template's own
    // list stays empty, which proves that the clone's button no longer points at it.
    EXPECT_EQ(e->calls, (std::vector<std::string>{"int 1"}));
    EXPECT_EQ(bag->GetComponent<Everything>()->calls, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(tmpl->GetComponent<Everything>()->calls.empty());
}

TEST_F(PrefabFixture, ButtonHandlerOnADestroyedTargetLogsAndDoesNothing) {
    files.Write("Prefabs/B.json", R"({"name":"B","children":[{"name":"Target","components":[{"type":"Everything"}]},
        {"name":"Btn","components":[{"type":"Button","m_OnClick":[{"target":"@Target","handler":"Btn_None"}]}]}]})");
    SceneObject* b = reader.Instantiate("Prefabs/B", scene.Root());
    scene.Destroy(b->FindPath("Target"));
    // The click has to come after the flush, when the target is really gone and the binding is
    // left without an object to call.
    scene.FlushDestroyed();
    // Opened after loading, so that only what the click logs can satisfy the check.
    LogCapture log;
    b->FindPath("Btn")->GetComponent<Button>()->Click();
    EXPECT_TRUE(log.Contains("Btn_None", LogKind::Error));
}
