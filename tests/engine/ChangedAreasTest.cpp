// Where two frames differ: the rectangles a renderer that keeps its last frame draws again.
#include "engine/render/ChangedAreas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

using namespace tr;

namespace {

// Builds pairs of draw lists, hands them to ChangedAreas and checks the rectangles that come back.
// The result has three forms: no value means the whole screen is drawn again, an empty list means
// nothing differs, and otherwise the rectangles hold the differences. Tests check both sides: the
// areas must reach what changed, and their total or number must stay small, so an answer that
// simply covers everything fails. Textures carry a changed mark of their own, so each picture is
// cleared of it before frames are compared. The last test checks the opaque margin of a texture,
// which tells how much of a picture surely hides what lies under it.
constexpr Vec2 kCanvas{1920, 1080};

// Without a texture the quad is plain colour. The corners run around the edge, first along y and
// then along x, so the quad never crosses itself.
void AddRect(DrawList& list, Rect r, Color c = Color::White(), const std::shared_ptr<Texture>& texture = nullptr) {
    const Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    list.AddQuad(texture, corners, c);
}

// One single area has to hold the whole of r: two areas that cover it only between them do not
// count.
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

// The canvas has its origin in the middle: 1920 x 1080 reaches from -960, -540 to 960, 540, so
// this quad fills it exactly.
const Rect kBack{-960, -540, 1920, 1080};  // a background under everything
const Rect kBox{100, 100, 50, 50};

}  // namespace

TEST(ChangedAreas, EachKindOfChangeGivesTheRectanglesItTouches) {
    struct Case {
        const char* name;
        // Each function fills a fresh list, so the two frames share no state but the constants
        // above.
        std::function<void(DrawList&)> before, now;
        std::vector<Rect> mustCover;  // each lies inside one of the areas
        // For the moved quad this is 2 * 2500, its two 50 x 50 places. One rectangle around both
        // would be 450 x 350 = 157500 and fail. For the quad added between others it is 400, so
        // the box behind it, now one place later in the list, must not be reported as changed.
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
        // No value here would mean the whole screen. Stop before the areas are read through the
        // optional.
        ASSERT_TRUE(areas.has_value());
        for (const Rect& r : c.mustCover) EXPECT_TRUE(Covers(*areas, r)) << Show(*areas);
        float total = 0;
        for (const Rect& r : *areas) total += r.w * r.h;
        // Overlapping areas count twice in the total, so drawing the same place again uses up the
        // limit too. The extra 1 leaves room for rounding.
        EXPECT_LE(total, c.mostArea + 1) << Show(*areas);
    }
}

TEST(ChangedAreas, APictureThatChangedIsDrawnAgainWhereItShows) {
    auto picture = std::make_shared<Texture>(2, 2, std::vector<Rgba8>(4, Rgba8{9, 9, 9, 255}));
    // A new texture would otherwise count as changed, and the first comparison below expects no
    // areas.
    picture->ClearDirty();
    DrawList list;
    AddRect(list, kBack);
    AddRect(list, kBox, Color::White(), picture);
    // The same list stands on both sides here and below, so only the texture's own state can make
    // a difference.
    ASSERT_EQ(ChangedAreas(list, list, kCanvas)->size(), 0u);

    picture->SetPixel(0, 0, {200, 0, 0, 255});
    auto areas = ChangedAreas(list, list, kCanvas);
    ASSERT_TRUE(areas.has_value());
    // One texel was written, yet the whole quad showing the picture has to be covered.
    EXPECT_TRUE(Covers(*areas, kBox)) << Show(*areas);
    EXPECT_LE(areas->size(), 1u);
}

TEST(ChangedAreas, TheWholeScreenWhenThatIsCheaperOrAClipMoved) {
    DrawList before, now, clipBefore, clipNow;
    AddRect(before, {-900, -500, 100, 100});
    // 1500 x 900 is 1350000 of the canvas's 2073600, about 65 percent, which is past the default
    // limit on coverage.
    AddRect(now, {-900, -500, 1500, 900});  // grows over most of the canvas
    EXPECT_FALSE(ChangedAreas(before, now, kCanvas).has_value());

    clipBefore.PushClip({0, 0, 100, 100});
    AddRect(clipBefore, kBox);
    clipBefore.PopClip();
    // The box starts at 100, 100, on the lower edge of both clips, so neither frame shows any of
    // it. The whole screen is expected because the clip itself differs, not because of the area
    // that changed.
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
            // Ten to a row, 150 apart, with rows 100 apart: number 49 lies at 450, -100. The gaps
            // are far wider than the 8 x 8 quads, so no two changes touch.
            Rect r{-900.0f + (i % 10) * 150.0f, -500.0f + (i / 10) * 100.0f, 8, 8};
            AddRect(before, r);
            AddRect(now, {r.x + 4, r.y, r.w, r.h});
            // The old and new places overlap: x to x + 8 and x + 4 to x + 12 together make one
            // strip 12 wide.
            moved.push_back({r.x, r.y, r.w + 4, r.h});
        }
        // With the coverage limit at the full canvas, joining far-apart changes into six areas
        // must not end in a whole-screen answer.
        auto areas = ChangedAreas(before, now, kCanvas, {.maxAreas = 6, .maxCoverage = 1.0f});
        ASSERT_TRUE(areas.has_value());
        EXPECT_LE(areas->size(), 6u);
        for (const Rect& r : moved) EXPECT_TRUE(Covers(*areas, r)) << Show(*areas);
    }
}

namespace {

// A w x h picture, opaque but for clear corners `corner` texels deep (rounded edges, roughly).
std::shared_ptr<Texture> CardPicture(int w, int h, int corner) {
    // A texel is cleared when its distances to the nearest side and to the nearest top or bottom
    // edge add up to less than `corner`. With 3, texel (1, 1) gives 2 and is clear, while (2, 1)
    // gives 3 and stays opaque.
    std::vector<Rgba8> pixels(static_cast<std::size_t>(w) * h, Rgba8{90, 60, 30, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::min(x, w - 1 - x) + std::min(y, h - 1 - y) < corner) pixels[static_cast<std::size_t>(y) * w + x].a = 0;
    auto texture = std::make_shared<Texture>(w, h, std::move(pixels));
    texture->ClearDirty();  // as after its upload: it draws as it did
    return texture;
}

// Any overlap with a real area is enough; rectangles that only share an edge do not meet.
bool Meets(const std::vector<Rect>& areas, const Rect& r) {
    for (const Rect& a : areas)
        if (a.Intersect(r).w > 0 && a.Intersect(r).h > 0) return true;
    return false;
}

}  // namespace

TEST(ChangedAreas, AChangeUnderAnOpaquePictureIsDrawnOnlyWhereItShows) {
    // A glow pulsing behind a card, as on a title screen: only the ring around the card changes.
    const Rect glow{-450, -310, 900, 620}, card{-380, -240, 760, 480};
    // The card is drawn one texel to a unit. A corner of 12 clears texels at most 5 in from both
    // edges, such as (5, 5) and (5, 6), so 20 in on each side is solid.
    const Rect middle{-360, -220, 720, 440};   // well inside the card, past its rounded corners
    const Rect ring{-450, -310, 900, 60};      // the glow's edge above the card
    auto cardPicture = CardPicture(760, 480, 12);
    auto clearMiddle = std::make_shared<Texture>(760, 480, std::vector<Rgba8>(760 * 480, Rgba8{1, 2, 3, 0}));
    clearMiddle->ClearDirty();
    // Only the glow's alpha differs between two frames made with the same cover, tint and order,
    // so the cover itself counts as unchanged.
    auto frame = [&](float glowAlpha, const std::shared_ptr<Texture>& cover, Color coverTint, bool coverFirst) {
        DrawList l;
        AddRect(l, kBack);
        if (coverFirst) AddRect(l, card, coverTint, cover);
        AddRect(l, glow, {1, 1, 1, glowAlpha});
        if (!coverFirst) AddRect(l, card, coverTint, cover);
        return l;
    };
    struct Case {
        const char* name;
        std::shared_ptr<Texture> cover;
        Color tint;
        bool coverFirst;
        bool middleDrawn;
    } cases[] = {
        {"an opaque card over it hides its middle", cardPicture, Color::White(), false, false},
        {"a plain opaque quad over it", nullptr, {0.2f, 0.3f, 0.4f, 1}, false, false},
        {"the card under it hides nothing", cardPicture, Color::White(), true, true},
        {"a see-through card hides nothing", clearMiddle, Color::White(), false, true},
        {"a card drawn at less than full alpha hides nothing", cardPicture, {1, 1, 1, 0.9f}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto areas = ChangedAreas(frame(1.0f, c.cover, c.tint, c.coverFirst), frame(0.8f, c.cover, c.tint, c.coverFirst), kCanvas);
        ASSERT_TRUE(areas.has_value());
        EXPECT_TRUE(Covers(*areas, ring) || Meets(*areas, ring)) << Show(*areas);
        // Checked both ways: drawing the hidden middle is wasted work, but leaving it out when the
        // cover does not hide it would keep the old glow on the screen.
        EXPECT_EQ(Meets(*areas, middle), c.middleDrawn) << Show(*areas);
        // Wherever the glow shows, some area covers it: every corner of the ring is drawn.
        for (Vec2 p : {Vec2{-449, -309}, Vec2{449, 309}, Vec2{-449, 0}, Vec2{449, 0}, Vec2{0, -309}})
            EXPECT_TRUE(Meets(*areas, {p.x, p.y, 0.5f, 0.5f})) << "at " << p.x << ", " << p.y << ": " << Show(*areas);
    }

    // The card's rounded corners let the glow show through: they are drawn again.
    auto areas = ChangedAreas(frame(1.0f, cardPicture, Color::White(), false), frame(0.8f, cardPicture, Color::White(), false), kCanvas);
    ASSERT_TRUE(areas.has_value());
    // These texels are 1 to 2 in from both edges, so their distances add up to 4 at most, below
    // 12: all clear.
    EXPECT_TRUE(Meets(*areas, {card.x + 1, card.y + 1, 2, 2})) << Show(*areas);

    // A card that changed itself hides nothing it did not hide before: where it moved from shows.
    DrawList before = frame(1.0f, cardPicture, Color::White(), false), now;
    AddRect(now, kBack);
    AddRect(now, glow, {1, 1, 1, 0.8f});
    // Moved 100 to the right, the card now starts at x = -280. The part of the middle from -360 to
    // -280 was hidden before and is now open.
    AddRect(now, {card.x + 100, card.y, card.w, card.h}, Color::White(), cardPicture);
    areas = ChangedAreas(before, now, kCanvas);
    ASSERT_TRUE(areas.has_value());
    EXPECT_TRUE(Meets(*areas, middle)) << Show(*areas);
}

TEST(Texture, KnowsTheOpaqueMarginOfItsPixels) {
    struct Case {
        const char* name;
        std::shared_ptr<Texture> texture;
        // How many texels to leave off on every side so that only opaque ones remain; -1 when
        // there is no such middle or it is not known.
        int inset;
    } cases[] = {
        {"opaque throughout", CardPicture(40, 20, 0), 0},
        {"corners cut three deep: the deepest clear texel is two in", CardPicture(40, 20, 3), 2},
        {"clear in the middle", [] {
             auto t = CardPicture(40, 20, 0);
             t->SetPixel(20, 10, {0, 0, 0, 0});
             return t;
         }(), -1},
        {"a blank texture", std::make_shared<Texture>(8, 8), -1},
        {"waiting for its pixels", std::make_shared<Texture>(4, 4, Texture::PixelSource([] {
             return std::vector<Rgba8>(16, Rgba8{1, 1, 1, 255});
         })), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.texture->OpaqueInset(), c.inset) << c.name;

    // Writing: a clear pixel near the edge widens the margin, an opaque one keeps it.
    auto t = CardPicture(40, 20, 0);
    t->SetPixel(39, 10, {5, 5, 5, 255});
    EXPECT_EQ(t->OpaqueInset(), 0);
    // The texel in column 1 is one in from the left edge, so columns 0 and 1 both have to go: the
    // margin becomes 2.
    t->SetPixel(1, 10, {5, 5, 5, 100});
    EXPECT_EQ(t->OpaqueInset(), 2);
    // Asking for the pixels is enough to lose the margin, even though nothing is written, because
    // the texture cannot see what is done through them.
    t->MutableTopDownPixels();
    EXPECT_EQ(t->OpaqueInset(), -1) << "written through directly: not known any more";
    // Once its pixels are made they are looked at.
    auto later = std::make_shared<Texture>(4, 4, Texture::PixelSource([] { return std::vector<Rgba8>(16, Rgba8{1, 1, 1, 255}); }));
    // Called for its effect: it makes the waiting texture run its source.
    later->HasPixels();
    EXPECT_EQ(later->OpaqueInset(), 0);
}
