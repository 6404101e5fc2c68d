// The software blend into a window's pixels: straight, tinted and scaled, against the blend
// formula worked out by hand.
#include "platform/sdl/BlendOver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace tr;

namespace {

std::uint32_t Argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xff); }

void ExpectNear(std::uint32_t got, std::uint32_t want, int tolerance, const std::string& where) {
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(Channel(got, shift), Channel(want, shift), tolerance) << where << ", channel at bit " << shift;
}

}  // namespace

TEST(BlendOver, StraightAndTintedBlendsFollowTheFormula) {
    struct Case {
        const char* name;
        std::uint32_t src;  // straight alpha
        std::uint32_t dst;
        Rgba8 tint;
        std::uint32_t want;
    } cases[] = {
        {"opaque covers", Argb(255, 10, 20, 30), Argb(0, 200, 200, 200), {255, 255, 255, 255}, Argb(0, 10, 20, 30)},
        {"clear leaves", Argb(0, 10, 20, 30), Argb(0, 200, 100, 50), {255, 255, 255, 255}, Argb(0, 200, 100, 50)},
        {"half over black", Argb(128, 255, 255, 255), Argb(0, 0, 0, 0), {255, 255, 255, 255}, Argb(0, 128, 128, 128)},
        {"half through the tint's alpha", Argb(255, 255, 0, 0), Argb(0, 0, 0, 255), {255, 255, 255, 128},
         Argb(0, 128, 0, 127)},
        {"coloured tint", Argb(255, 255, 255, 255), Argb(0, 0, 0, 0), {255, 128, 0, 255}, Argb(0, 255, 128, 0)},
        {"tint and soft edge", Argb(128, 200, 200, 200), Argb(0, 100, 100, 100), {255, 0, 255, 128},
         // alpha 128 * 128 / 255 = 64: 200 * 64 / 255 + 100 * 191 / 255 in red and blue, 0 + 75 in green
         Argb(0, 125, 75, 125)},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> src{c.src};
        Premultiply(src);
        std::uint32_t dst = c.dst;
        BlendOver(&dst, 1, src.data(), 1, 1, 1, c.tint);
        ExpectNear(dst, c.want, 1, c.name);
    }
}

TEST(BlendOver, ScalingAtItsOwnSizeIsTheStraightBlendAndStretchingFilters) {
    // A 2 x 2 picture: opaque red and green over half-clear blue and white.
    std::vector<std::uint32_t> picture{Argb(255, 255, 0, 0), Argb(255, 0, 255, 0), Argb(128, 0, 0, 255),
                                       Argb(128, 255, 255, 255)};
    Premultiply(picture);
    std::vector<std::uint32_t> straight(4, Argb(0, 40, 40, 40)), scaled = straight;
    BlendOver(straight.data(), 2, picture.data(), 2, 2, 2, {255, 255, 255, 255});
    BlendScaledOver(scaled.data(), 2, {0, 0, 2, 2}, {0, 0, 2, 2}, picture.data(), 2, 2, {255, 255, 255, 255});
    for (int i = 0; i < 4; ++i) ExpectNear(scaled[i], straight[i], 1, "own size, pixel " + std::to_string(i));

    // Stretched from 2 x 1 (black, white) to 4 x 1: the ends keep their texels, the middle ones
    // mix them a quarter and three quarters of the way.
    std::vector<std::uint32_t> ramp{Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)};
    std::vector<std::uint32_t> wide(4, 0);
    BlendScaledOver(wide.data(), 4, {0, 0, 4, 1}, {0, 0, 4, 1}, ramp.data(), 2, 1, {255, 255, 255, 255});
    const int want[] = {0, 64, 191, 255};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Channel(wide[i], 16), want[i], 2) << "pixel " << i;

    // Only the given area is touched, and it samples where it lies in the stretched picture.
    std::vector<std::uint32_t> part(4, Argb(0, 9, 9, 9));
    BlendScaledOver(part.data(), 4, {2, 0, 1, 1}, {0, 0, 4, 1}, ramp.data(), 2, 1, {255, 255, 255, 255});
    EXPECT_EQ(part[0], Argb(0, 9, 9, 9));
    EXPECT_EQ(part[1], Argb(0, 9, 9, 9));
    EXPECT_NEAR(Channel(part[2], 16), 191, 2);
    EXPECT_EQ(part[3], Argb(0, 9, 9, 9));

    // Drawn at its own size one pixel in: each texel lands on its own pixel.
    std::vector<std::uint32_t> moved(4, Argb(0, 9, 9, 9));
    BlendScaledOver(moved.data(), 4, {1, 0, 2, 1}, {1, 0, 2, 1}, ramp.data(), 2, 1, {255, 255, 255, 255});
    EXPECT_EQ(Channel(moved[0], 16), 9);
    EXPECT_EQ(Channel(moved[1], 16), 0);
    EXPECT_EQ(Channel(moved[2], 16), 255);
    EXPECT_EQ(Channel(moved[3], 16), 9);
}

TEST(BlendOver, AWholeRowBlendsAsEachPixelOnItsOwn) {
    // Rows are blended several pixels at a time where the machine can: the same to the bit as
    // one pixel at a time, whatever the row's length, also over clear stretches.
    std::vector<std::uint32_t> src, dst;
    for (int i = 0; i < 23; ++i) {
        int a = i % 5 == 0 ? 0 : (i * 53) % 256;
        src.push_back(Argb(a, (i * 37) % 256, (i * 91) % 256, (i * 13) % 256));
        dst.push_back(Argb(i * 7 % 256, (i * 29) % 256, (i * 71) % 256, (i * 101) % 256));
    }
    Premultiply(src);
    for (int alpha : {255, 200, 1}) {
        for (int width : {1, 3, 4, 5, 8, 23}) {
            std::vector<std::uint32_t> row = dst, single = dst;
            const Rgba8 tint{255, 255, 255, static_cast<std::uint8_t>(alpha)};
            BlendOver(row.data(), width, src.data(), width, width, 1, tint);
            for (int x = 0; x < width; ++x) BlendOver(&single[x], 1, &src[x], 1, 1, 1, tint);
            for (int x = 0; x < 23; ++x)
                EXPECT_EQ(row[x], single[x]) << "alpha " << alpha << ", width " << width << ", pixel " << x;
        }
    }
}

TEST(BlendOver, ATurnedPictureLandsWhereItsCornersAre) {
    // A 2 x 1 picture: opaque black, then opaque white.
    std::vector<std::uint32_t> ramp{Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)};
    const std::uint32_t grey = Argb(0, 9, 9, 9);

    // Not turned: the same as drawing it upright at its own size, and nothing outside it.
    std::vector<std::uint32_t> upright(6, grey), turned(6, grey);
    BlendScaledOver(upright.data(), 3, {1, 0, 2, 1}, {1, 0, 2, 1}, ramp.data(), 2, 1, {255, 255, 255, 255});
    BlendTurnedOver(turned.data(), 3, {0, 0, 3, 2}, {1, 0}, {2, 0}, {0, 1}, ramp.data(), 2, 1, {255, 255, 255, 255});
    EXPECT_EQ(turned, upright);

    // A quarter turn clockwise: the top edge runs down the screen, the left edge leftwards, so
    // the picture stands in the column left of x = 2, black on top.
    std::vector<std::uint32_t> quarter(6, grey);
    BlendTurnedOver(quarter.data(), 3, {0, 0, 3, 2}, {2, 0}, {0, 2}, {-1, 0}, ramp.data(), 2, 1, {255, 255, 255, 255});
    const std::uint32_t want[] = {grey, Argb(0, 0, 0, 0), grey, grey, Argb(0, 255, 255, 255), grey};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(quarter[i], want[i]) << "pixel " << i;

    // Only the given area is touched; a picture folded flat draws nothing.
    std::vector<std::uint32_t> part(6, grey), flat(6, grey);
    BlendTurnedOver(part.data(), 3, {0, 1, 3, 1}, {2, 0}, {0, 2}, {-1, 0}, ramp.data(), 2, 1, {255, 255, 255, 255});
    EXPECT_EQ(part[1], grey);
    EXPECT_EQ(part[4], Argb(0, 255, 255, 255));
    BlendTurnedOver(flat.data(), 3, {0, 0, 3, 2}, {0, 0}, {2, 0}, {4, 0}, ramp.data(), 2, 1, {255, 255, 255, 255});
    EXPECT_EQ(flat, std::vector<std::uint32_t>(6, grey));
}
