/*
 * Checks that fields marked as required are reported by the class registry, and that a prefab
 * leaving one of them empty gives one fault for each empty place. The fixture registers a record
 * and two classes in h.registry. Its Faults helper then wraps a snippet of fields in a fixed
 * prefab, so that a case states only what differs from a complete lock. Two tests question the
 * registry directly, and the others compare whole fault strings, order included.
 */
#include <gtest/gtest.h>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "tests/support/PrefabHarness.h"

using namespace tr;

namespace {

struct Slot {
    std::string m_Name;
    Ref<Image> m_Picture;
};

struct LockBase : Component {
    Ref<Image> m_Lid;
    std::vector<Ref<Image>> m_Wheels;
    int m_Count = 3;
};

struct Lock : LockBase {
    SpritePtr m_Icon;
    Ref<SceneObject> m_Panel;
    std::vector<Slot> m_Slots;
};

struct RequiredFixture : ::testing::Test {
    testing_support::PrefabHarness h;

    void SetUp() override {
        // Required() takes no field name: it marks the field declared just before it, so its
        // position in the chain matters. Here m_Picture is required and m_Name is not.
        h.registry.Record<Slot>("Slot")
            .Field("m_Name", &Slot::m_Name, "what the slot holds")
            .Field("m_Picture", &Slot::m_Picture, "its picture")
            .Required();
        h.registry.Class<LockBase>("LockBase")
            .Field("m_Lid", &LockBase::m_Lid, "the lid")
            .Required()
            .Field("m_Wheels", &LockBase::m_Wheels, "the wheels")
            .Required()
            .Field("m_Count", &LockBase::m_Count, "positions per wheel");
        // The second argument names the base class, through which Lock also gets the required
        // m_Lid and m_Wheels.
        h.registry.Class<Lock>("Lock", "LockBase")
            .Field("m_Icon", &Lock::m_Icon, "the icon")
            .Field("m_Panel", &Lock::m_Panel, "the panel")
            .Required()
            .Field("m_Slots", &Lock::m_Slots, "the slots");
    }
    // A lock with every required field set, then the given fields replaced ("null" erases).
    std::vector<std::string> Faults(const std::string& fields) {
        // The snippet is appended after the default fields, so it must start with a comma, and it
        // relies on the later of two equal keys winning. With `, "m_Lid": null` the object holds
        // m_Lid twice and the null counts.
        return h.Faults(R"({"name": "Box", "children": [{"name": "Lid", "components": [{"type": "Image"}]},
          {"name": "Lock", "components": [{"type": "Lock", "m_Lid": "@Lid", "m_Wheels": ["@Lid"], "m_Panel": "@Lid")" +
                        fields + "}]}]}");
    }
};

TEST_F(RequiredFixture, TheRegistryReportsRequiredFieldsWithTheBasesFirst) {
    const ClassInfo* lock = h.registry.FindClass("Lock");
    ASSERT_NE(lock, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo* f : h.registry.RequiredFields(*lock)) names.push_back(f->name);
    EXPECT_EQ(names, (std::vector<std::string>{"m_Lid", "m_Wheels", "m_Panel"}));
    EXPECT_TRUE(h.registry.RequiredFields(*h.registry.FindClass("Image")).empty());
    // m_Count is found through Lock although LockBase declares it.
    EXPECT_EQ(h.registry.FindField(*lock, "m_Count")->doc, "positions per wheel");
}

TEST_F(RequiredFixture, MarkingAFieldRequiredBeforeAnyIsDeclaredIsLogged) {
    struct Bare : Component {};
    // The capture has to exist before the faulty registration, or the error would not be caught.
    LogCapture log;
    h.registry.Class<Bare>("Bare").Required();
    ASSERT_EQ(log.Count(LogKind::Error), 1);
    EXPECT_EQ(log.Lines()[0].message, "'Bare' marks a field required before declaring any");
}

TEST_F(RequiredFixture, EachEmptyRequiredFieldIsOneFaultNamingItsPlace) {
    struct Case {
        const char* fields;
        std::vector<std::string> faults;
    };
    const std::string at = "Prefabs/T.json: object 'Lock', component 'Lock', field ";
    const Case cases[] = {
        {"", {}},
        {R"(, "m_Lid": null)", {at + "'m_Lid': required, but not set"}},
        {R"(, "m_Wheels": [])", {at + "'m_Wheels': required, but the list is empty"}},
        {R"(, "m_Wheels": ["@Lid", null, "@Lid", null])",
         {at + "'m_Wheels[1]': required, but not set", at + "'m_Wheels[3]': required, but not set"}},
        {R"(, "m_Slots": [{"m_Name": "a", "m_Picture": "@Lid"}, {"m_Name": "b"}])",
         {at + "'m_Slots[1].m_Picture': required, but not set"}},
        // A reference that names nothing is one fault, not a second one for being empty.
        {R"(, "m_Panel": "@Nowhere")", {at + "'m_Panel': reference '@Nowhere' names no object"}},
        // Optional fields may stay empty.
        {R"(, "m_Icon": null, "m_Slots": [])", {}},
    };
    // The first case, with nothing replaced, shows that the wrapping prefab gives no faults of its
    // own, so what the other cases report comes from their snippets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_EQ(Faults(c.fields), c.faults);
    }
}

TEST_F(RequiredFixture, ALeftOutRequiredFieldIsAFaultToo) {
    // The only object is the prefab's root, so it is reported as '<root>' and not by its name. The
    // "@" entry counts as set, which leaves m_Lid and m_Panel as the two faults, the base's field
    // first.
    EXPECT_EQ(h.Faults(R"({"name": "Lock", "components": [{"type": "Image"}, {"type": "Lock", "m_Wheels": ["@"]}]})"),
              (std::vector<std::string>{"Prefabs/T.json: object '<root>', component 'Lock', field 'm_Lid': required, but not set",
                                        "Prefabs/T.json: object '<root>', component 'Lock', field 'm_Panel': required, but not set"}));
}

}  // namespace
