// The order puzzle of two swapped places, on a row of plain pictures.
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/framework/SwapPuzzle.h"

using namespace game;

namespace {

// The path is what tells pictures apart here, so two sprites made with the same name count as the
// same picture.
tr::SpritePtr Picture(const std::string& name) {
    auto s = std::make_shared<tr::Sprite>();
    s->path = "Sprites/Test/" + name;
    return s;
}

// Four places showing the pictures of values 2 0 1 0, the puzzle solved at "0012".
struct SwapRow : ::testing::Test {
    tr::Scene scene;
    // Places and values run in parallel: the picture at place i must belong to values[i]. A swap
    // has to move both, or the row shows another order than the one that is checked.
    std::array<tr::Ref<tr::Image>, 4> places;
    std::array<int, 4> values{2, 0, 1, 0};
    // Holds the place chosen by the first touch, with -1 for none. Touch and Lock change it, so it
    // has to outlive each single call.
    int chosen = -1;
    SwapRow() {
        for (std::size_t i = 0; i < places.size(); ++i) {
            tr::Image* image = scene.CreateObject("place" + std::to_string(i))->AddComponent<tr::Image>();
            image->SetSprite(Picture("v" + std::to_string(values[i])));
            places[i] = image;
        }
    }
    // Cuts off "Sprites/Test/", which is 13 characters long, and leaves the short name such as
    // "v2".
    std::string Shown(int i) { return places[i]->GetSprite()->path.substr(13); }
    // Passes the fixture's own row, values and choice, so each call carries on from the last. The
    // mirror is optional and left empty by default.
    SwapPuzzle::Step Touch(int i, const SwapPuzzle::Mirror& mirror = {}) {
        return SwapPuzzle::Touch("row", places, values, chosen, i, mirror);
    }
};

}  // namespace

TEST_F(SwapRow, AFirstTouchChoosesGreyASecondSwapsPicturesAndValuesAndWhitensBoth) {
    EXPECT_EQ(Touch(0), SwapPuzzle::Step::Chosen);
    EXPECT_EQ(chosen, 0);
    EXPECT_FLOAT_EQ(places[0]->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(places[0]->Alpha(), 1.0f);
    std::vector<std::pair<int, int>> mirrored;
    // Swapping places 0 and 3 turns 2 0 1 0 into 0 0 1 2, the solved order. The mirror is called
    // once, with the place chosen first and then the one touched second.
    EXPECT_EQ(Touch(3, [&](int a, int b) { mirrored.emplace_back(a, b); }), SwapPuzzle::Step::Swapped);
    EXPECT_EQ(chosen, -1);
    EXPECT_EQ((std::array<int, 4>{0, 0, 1, 2}), values);
    EXPECT_EQ(Shown(0), "v0");
    EXPECT_EQ(Shown(3), "v2");
    EXPECT_FLOAT_EQ(places[0]->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(places[3]->GetColor().r, 1.0f);
    EXPECT_EQ(mirrored, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_EQ(SwapPuzzle::Code(values), "0012");
}

// A second touch on the same place is not a swap with itself: the result is Dropped, the mirror
// stays uncalled and the grey tint is taken off.
TEST_F(SwapRow, TouchingTheChosenPlaceAgainDropsTheChoiceAndMovesNothing) {
    Touch(2);
    bool mirrored = false;
    EXPECT_EQ(Touch(2, [&](int, int) { mirrored = true; }), SwapPuzzle::Step::Dropped);
    EXPECT_EQ(chosen, -1);
    EXPECT_FALSE(mirrored);
    EXPECT_EQ(SwapPuzzle::Code(values), "2010");
    EXPECT_FLOAT_EQ(places[2]->GetColor().r, 1.0f);
}

TEST_F(SwapRow, APlaceOffTheRowOrWithoutAPictureLogsAndChangesNothing) {
    places[1] = nullptr;
    // Two indices just outside the row and one inside it whose picture is gone. All three get the
    // same error and must not become the choice.
    for (int bad : {-1, 4, 1}) {
        SCOPED_TRACE(bad);
        tr::LogCapture log;
        EXPECT_EQ(Touch(bad), SwapPuzzle::Step::Ignored);
        EXPECT_TRUE(log.Contains("row: there is no picture at place " + std::to_string(bad), tr::LogKind::Error));
        EXPECT_EQ(chosen, -1);
    }
    Touch(0);
    // A bad second touch neither swaps nor clears the choice, so the player can still finish the
    // swap with a valid place.
    EXPECT_EQ(Touch(7), SwapPuzzle::Step::Ignored);  // the choice stands
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(SwapPuzzle::Code(values), "2010");
}

TEST_F(SwapRow, LockingDropsTheChoiceAndTheTintAndKeepsAHiddenPictureHidden) {
    // Hidden before the lock, to show that whitening resets the colour but leaves the alpha at 0.
    places[3]->SetAlpha(0);
    Touch(1);
    SwapPuzzle::Lock(places, chosen);
    EXPECT_EQ(chosen, -1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(places[i]->Clickable()) << i;
        EXPECT_FLOAT_EQ(places[i]->GetColor().r, 1.0f) << i;
    }
    EXPECT_FLOAT_EQ(places[3]->Alpha(), 0.0f);
}

TEST_F(SwapRow, TheWantedOrderMustBeReachableAndNotSolvedAlready) {
    struct Case {
        const char* key;
        // Matched as a part of the message, so the wording around it may change. An empty string
        // demands that no fault is returned.
        const char* fault;  // a part of the fault, or empty for none
    } cases[] = {
        {"0012", ""},      {"2100", ""},
        {"001", "has 3 digits for 4 places"},
        {"00122", "has 5 digits for 4 places"},
        {"0112", "no rearrangement of the starting values \"2010\""},
        {"2010", "solved from the start"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The starting values are 2 0 1 0. "0112" has the right length but two ones and a single
        // zero, so no series of swaps can reach it. "2010" is the start itself and would leave
        // nothing to solve.
        std::string fault = SwapPuzzle::KeyFault(values, c.key);
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        else
            EXPECT_EQ(fault, "");
    }
}

TEST_F(SwapRow, ThePicturesMustTellTheValuesApart) {
    EXPECT_EQ(SwapPuzzle::PictureFault(places, values), "");
    // Places 1 and 2 now both show v0 while holding 0 and 1. Place 3 clashes with place 2 as well,
    // but just the first pair is reported.
    places[2]->SetSprite(Picture("v0"));  // value 1 drawn like a 0
    EXPECT_EQ(SwapPuzzle::PictureFault(places, values), "places 1 and 2 hold different values but show the same picture");
    // Puts the right picture back first, so the next fault can only come from place 3, which holds
    // 0 like place 1 but shows v0b.
    places[2]->SetSprite(Picture("v1"));
    places[3]->SetSprite(Picture("v0b"));  // a second picture for 0
    EXPECT_EQ(SwapPuzzle::PictureFault(places, values), "places 1 and 3 hold the same value but show different pictures");
    places[3] = nullptr;
    EXPECT_EQ(SwapPuzzle::PictureFault(places, values), "place 3 has no picture");
}
