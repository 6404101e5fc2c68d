// The particle mask: its rectangle reaches the effect's material and the drawn particles stop
// exactly at its edge, counted in the pixels of a real headless frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/Material.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/framework/ParticleMask.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/MotionStage.h"

namespace {

struct ParticleMaskStage : ::testing::Test, testing_support::MotionStage {
    tr::Material& Material() { return Get<tr::ParticleEmitter>("Clip/Sparks")->GetMaterial(); }
    tr::Rect Bounds() {
        tr::Material& m = Material();
        return {m.GetFloat("_MinX"), m.GetFloat("_MinY"), m.GetFloat("_MaxX") - m.GetFloat("_MinX"),
                m.GetFloat("_MaxY") - m.GetFloat("_MinY")};
    }
};

}  // namespace

TEST_F(ParticleMaskStage, TheMaskHandsItsWorldRectangleToTheEffectAndFollowsIt) {
    Build();
    EXPECT_EQ(Get<game::ParticleMask>("Clip")->GetMaterial(), &Material());
    EXPECT_EQ(Bounds(), (tr::Rect{-100, -350, 200, 100}));
    Obj("Clip")->Layout().SetSize({300, 60});
    Frames(1);
    EXPECT_EQ(Bounds(), (tr::Rect{-150, -330, 300, 60}));  // resized about its centre
    Obj("Clip")->Layout().anchoredPosition = {40, -200};
    Frames(1);
    EXPECT_EQ(Bounds(), (tr::Rect{-110, -230, 300, 60}));  // moved with it, not left behind
}

TEST_F(ParticleMaskStage, DrawnParticlesStopExactlyAtTheMasksEdge) {
    std::unique_ptr<tr::SdlPlatform> sdl = std::make_unique<tr::SdlPlatform>(tr::SdlOptions{.headless = true});
    ASSERT_TRUE(sdl->Ok());
    Build([&](tr::Platform& p) { p.video = sdl->Services().video; });
    auto* sparks = Get<tr::ParticleEmitter>("Clip/Sparks");
    sparks->m_Sprite = nullptr;  // plain squares: every covered pixel is lit
    sparks->m_BurstCount = 400;
    sparks->m_MaxParticles = 400;
    sparks->m_EmissionRate = 0;
    sparks->m_Spread = 360;
    sparks->m_StartSpeedMin = 40;
    sparks->m_StartSpeedMax = 260;
    sparks->m_Lifetime = 100;
    sparks->m_StartSize = sparks->m_EndSize = 6;
    sparks->m_EndColor = sparks->m_StartColor;
    sparks->Play();
    Frames(64);  // a second of flight: most particles are far outside the 200 x 100 window
    int outside = 0;
    for (const auto& p : sparks->Particles()) outside += std::abs(p.position.x) > 103 || std::abs(p.position.y + 300) > 53;
    ASSERT_GT(outside, 200);

    engine->Step(kStep, true);
    std::filesystem::path file = std::filesystem::path(files.Root()) / "clip.png";
    ASSERT_TRUE(engine->SaveScreenshot(file.string()));
    tr::DecodedImage shot;
    std::string error;
    ASSERT_TRUE(files.Codec().LoadPng(file.string(), shot, error)) << error;
    ASSERT_EQ(shot.width, 1920);
    // World (x, y) is pixel column 960 + x, row 540 - y (top down); the window is x -100..100, y -350..-250.
    auto lit = [&](int col, int row) { return shot.rgba[(static_cast<std::size_t>(row) * 1920 + col) * 4] > 128; };
    int inside = 0, beyond = 0, edgeColumns = 0, edgeRows = 0;
    for (int row = 540 + 200; row < 540 + 400; ++row)
        for (int col = 960 - 150; col < 960 + 150; ++col) {
            bool in = col >= 860 && col < 1060 && row >= 790 && row < 890;
            (in ? inside : beyond) += lit(col, row);
        }
    for (int row = 790; row < 890; ++row) edgeColumns += lit(860, row) + lit(1059, row);
    for (int col = 860; col < 1060; ++col) edgeRows += lit(col, 790) + lit(col, 889);
    EXPECT_GT(inside, 1500);
    EXPECT_EQ(beyond, 0);  // not one pixel past the edge
    EXPECT_GT(edgeColumns, 0);  // particles cut by the edge are drawn up to its last pixel
    EXPECT_GT(edgeRows, 0);
    engine.reset();
}
