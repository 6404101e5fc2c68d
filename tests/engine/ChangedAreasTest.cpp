// Where two frames differ: the rectangles a renderer that keeps its last frame draws again.
#include "engine/render/ChangedAreas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace tr;

namespace {

constexpr Vec2 kCanvas{1920, 1080};

void AddRect(DrawList& list, Rect r, Color c = Color::White(), const std::shared_ptr<Texture>& texture = nullptr) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.AddQuad(texture, corners, c);
}

bool Covers(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) return true;
    return false;
}

std::string Show(const std::vector<Rect>& areas) {
    std::string s;
    for (const Rect& r : areas)
        s += "[" + std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h) + "]";
    return s;
}

const Rect kBack{-960, -540, 1920, 1080};  // a background under everything
const Rect kBox{100, 100, 50, 50};

}  // namespace

TEST(ChangedAreas, EachKindOfChangeGivesTheRectanglesItTouches) {
    struct Case {
        const char* name;
        std::function<void(DrawList&)> before, now;
        std::vector<Rect> mustCover;  // each lies inside one of the areas
        float mostArea;               // the areas' total stays within this
    } cases[] = {
        {"nothing changed", [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); }, {}, 0},
        {"a quad moved: its old and new place", [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, {-300, -200, 50, 50}); },
         {kBox, {-300, -200, 50, 50}}, 2 * 2500},
        {"a quad tinted", [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox, {1, 1, 1, 0.5f}); }, {kBox}, 2500},
        {"a quad added between others", [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, {0, 0, 20, 20}); AddRect(l, kBox); },
         {{0, 0, 20, 20}}, 400},
        {"a quad taken away", [](DrawList& l) { AddRect(l, kBack); AddRect(l, {0, 0, 20, 20}); AddRect(l, kBox); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, kBox); }, {{0, 0, 20, 20}}, 400},
        {"a clipped quad moved: only what the clip shows",
         [](DrawList& l) { AddRect(l, kBack); l.PushClip({0, 0, 100, 100}); AddRect(l, {-50, -50, 100, 100}); l.PopClip(); },
         [](DrawList& l) { AddRect(l, kBack); l.PushClip({0, 0, 100, 100}); AddRect(l, {-40, -50, 100, 100}); l.PopClip(); },
         {{0, 0, 60, 50}}, 100 * 100},
        {"a quad off the canvas moved: nothing", [](DrawList& l) { AddRect(l, kBack); AddRect(l, {3000, 0, 10, 10}); },
         [](DrawList& l) { AddRect(l, kBack); AddRect(l, {3100, 0, 10, 10}); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList before, now;
        c.before(before);
        c.now(now);
        auto areas = ChangedAreas(before, now, kCanvas);
        ASSERT_TRUE(areas.has_value());
        for (const Rect& r : c.mustCover) EXPECT_TRUE(Covers(*areas, r)) << Show(*areas);
        float total = 0;
        for (const Rect& r : *areas) total += r.w * r.h;
        EXPECT_LE(total, c.mostArea + 1) << Show(*areas);
    }
}

TEST(ChangedAreas, APictureThatChangedIsDrawnAgainWhereItShows) {
    auto picture = std::make_shared<Texture>(2, 2, std::vector<Rgba8>(4, Rgba8{9, 9, 9, 255}));
    picture->ClearDirty();
    DrawList list;
    AddRect(list, kBack);
    AddRect(list, kBox, Color::White(), picture);
    ASSERT_EQ(ChangedAreas(list, list, kCanvas)->size(), 0u);

    picture->SetPixel(0, 0, {200, 0, 0, 255});
    auto areas = ChangedAreas(list, list, kCanvas);
    ASSERT_TRUE(areas.has_value());
    EXPECT_TRUE(Covers(*areas, kBox)) << Show(*areas);
    EXPECT_LE(areas->size(), 1u);
}

TEST(ChangedAreas, TheWholeScreenWhenThatIsCheaperOrAClipMoved) {
    DrawList before, now, clipBefore, clipNow;
    AddRect(before, {-900, -500, 100, 100});
    AddRect(now, {-900, -500, 1500, 900});  // grows over most of the canvas
    EXPECT_FALSE(ChangedAreas(before, now, kCanvas).has_value());

    clipBefore.PushClip({0, 0, 100, 100});
    AddRect(clipBefore, kBox);
    clipBefore.PopClip();
    clipNow.PushClip({0, 0, 120, 100});
    AddRect(clipNow, kBox);
    clipNow.PopClip();
    EXPECT_FALSE(ChangedAreas(clipBefore, clipNow, kCanvas).has_value());
}

TEST(ChangedAreas, ManyChangesBecomeAFewRectanglesCoveringThemAll) {
    for (int count : {10, 50}) {
        SCOPED_TRACE(count);
        DrawList before, now;
        std::vector<Rect> moved;
        AddRect(before, kBack);
        AddRect(now, kBack);
        for (int i = 0; i < count; ++i) {
            Rect r{-900.0f + (i % 10) * 150.0f, -500.0f + (i / 10) * 100.0f, 8, 8};
            AddRect(before, r);
            AddRect(now, {r.x + 4, r.y, r.w, r.h});
            moved.push_back({r.x, r.y, r.w + 4, r.h});
        }
        auto areas = ChangedAreas(before, now, kCanvas, {.maxAreas = 6, .maxCoverage = 1.0f});
        ASSERT_TRUE(areas.has_value());
        EXPECT_LE(areas->size(), 6u);
        for (const Rect& r : moved) EXPECT_TRUE(Covers(*areas, r)) << Show(*areas);
    }
}
