// The particle emitter: playing on activation, births over time, clipping, repeatable runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/ParticleEmitter.h"

using namespace tr;

namespace {

// Runs the particle emitter in a real scene and checks either its living particles or the draw
// commands they turn into. A test takes an inactive emitter from Emitter(), sets its fields and
// activates the object, which fires the burst if the emitter plays on awake. Where time matters,
// Frames() then steps the scene. Whatever the burst depends on, such as rotation or speed, has to
// be set before SetActive(true).
struct ParticleFixture : ::testing::Test {
    Scene scene;
    SceneObject* o = scene.CreateObject("sparks");

    // An emitter on a fresh inactive object, set up by the caller before it is activated.
    ParticleEmitter* Emitter() {
        // The first call uses the fixture's own object, which has no component yet. Later calls
        // flush that object away and make a new one, so no particles, material floats or rotation
        // pass from one table case to the next. A pointer from an earlier call is dead after that.
        if (o->ComponentCount() > 0) {
            scene.Destroy(o);
            scene.FlushDestroyed();
            o = scene.CreateObject("sparks");
        }
        o->SetActive(false);
        auto* e = o->AddComponent<ParticleEmitter>();
        e->m_Lifetime = 100;
        e->m_MaxParticles = 1000;
        return e;
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            scene.RunStarts();
            scene.RunUpdates(dt);
        }
    }
    std::vector<std::string> Drawn() {
        DrawList list;
        BuildDrawList(scene, list);
        std::vector<std::string> out;
        for (const DrawCommand& c : list.Commands())
            out.push_back(c.kind == DrawCommand::Kind::Quad ? "quad" : c.kind == DrawCommand::Kind::PushClip ? "push" : "pop");
        return out;
    }
};

}  // namespace

TEST_F(ParticleFixture, PlaysOnActivationOnlyWhenAskedTo) {
    for (bool onAwake : {true, false}) {
        SCOPED_TRACE(onAwake);
        ParticleEmitter* e = Emitter();
        e->m_PlayOnAwake = onAwake;
        e->m_BurstCount = 3;
        o->SetActive(true);
        EXPECT_EQ(e->IsPlaying(), onAwake);
        EXPECT_EQ(e->Particles().size(), onAwake ? 3u : 0u);

        o->SetActive(false);  // leaving the screen stops and empties it
        EXPECT_FALSE(e->IsPlaying());
        EXPECT_TRUE(e->Particles().empty());
        o->SetActive(true);
        EXPECT_EQ(e->IsPlaying(), onAwake);

        // Both passes end with 3 particles, by different ways. With m_PlayOnAwake on, the second
        // activation has already fired a fresh burst and neither call adds to it; with it off, the
        // first call fires the burst.
        e->Play();
        e->Play();  // a second Play while playing fires no second burst
        EXPECT_EQ(e->Particles().size(), 3u);
    }
}

TEST_F(ParticleFixture, BirthsFollowRateBurstLifetimeAndCap) {
    struct Case {
        const char* what;
        float rate;
        int burst;
        float lifetime;
        int max;
        int frames;
        float dt;
        std::size_t alive;
    };
    // Fractions of a birth add up over frames: 7 a second at 0.1 s is 0.7 a frame, so 30 frames
    // give 21. With one birth a frame and a life of 0.55 s, the ages 0 to 0.5 s are alive, which
    // makes 6. The capped case would reach 20 + 100 = 120 without its limit of 50.
    const Case cases[] = {
        {"30 a second for a second", 30, 0, 100, 1000, 60, 1 / 60.0f, 30},
        {"plus a burst", 30, 5, 100, 1000, 60, 1 / 60.0f, 35},
        {"a rate below one a frame carries over", 7, 0, 100, 1000, 30, 0.1f, 21},
        {"deaths balance births", 10, 0, 0.55f, 1000, 50, 0.1f, 6},  // the newest and five older
        {"the cap holds", 100, 20, 100, 50, 60, 1 / 60.0f, 50},
        {"burst only", 0, 12, 100, 1000, 60, 1 / 60.0f, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter* e = Emitter();
        e->m_EmissionRate = c.rate;
        e->m_BurstCount = c.burst;
        e->m_Lifetime = c.lifetime;
        e->m_MaxParticles = c.max;
        o->SetActive(true);
        Frames(c.frames, c.dt);
        EXPECT_EQ(e->Particles().size(), c.alive);
        e->Stop();
        Frames(1, c.lifetime);
        EXPECT_TRUE(e->Particles().empty());  // stopped: the living ones die, none are born
    }
}

TEST_F(ParticleFixture, MaterialRectangleClipsParticles) {
    // Three still particles of side 20 at x = 0, 100 and 300.
    auto make = [this] {
        ParticleEmitter* e = Emitter();
        e->m_EmissionRate = 0;
        e->m_BurstCount = 1;
        e->m_StartSpeedMin = e->m_StartSpeedMax = 0;
        e->m_StartSize = e->m_EndSize = 20;
        e->m_EndColor = e->m_StartColor;
        o->SetActive(true);
        // Activation has already fired one particle at x = 0. Stop keeps the living ones and lets
        // the next Play fire a new burst, and born particles stay put when the object moves.
        for (float x : {100.0f, 300.0f}) {
            e->Stop();
            o->Layout().anchoredPosition = {x, 0};
            e->Play();
        }
        return e;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> floats;
        std::vector<std::string> drawn;
    };
    // Each particle reaches 10 to either side, so the one at 100 covers 90 to 110. An edge at 105
    // cuts it and needs a push and a pop, while an edge at 150 leaves it whole and the far one is
    // simply dropped. In the last case the particles' tops lie exactly on _MinY = 10, and touching
    // counts as outside.
    const Case cases[] = {
        {"no rectangle", {}, {"quad", "quad", "quad"}},
        {"three sides are no rectangle", {{"_MinX", -50}, {"_MinY", -50}, {"_MaxX", 105}}, {"quad", "quad", "quad"}},
        {"one straddles the edge", {{"_MinX", -50}, {"_MinY", -50}, {"_MaxX", 105}, {"_MaxY", 50}},
         {"push", "quad", "quad", "pop"}},
        {"two wholly inside", {{"_MinX", -50}, {"_MinY", -50}, {"_MaxX", 150}, {"_MaxY", 50}}, {"quad", "quad"}},
        {"only the far one", {{"_MinX", 200}, {"_MinY", -50}, {"_MaxX", 400}, {"_MaxY", 50}}, {"quad"}},
        {"all above it", {{"_MinX", -500}, {"_MinY", 10}, {"_MaxX", 500}, {"_MaxY", 50}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter* e = make();
        ASSERT_EQ(e->Particles().size(), 3u);
        for (auto& [name, v] : c.floats) e->GetMaterial().SetFloat(name, v);
        EXPECT_EQ(Drawn(), c.drawn);
    }
    ParticleEmitter* e = make();
    DrawList list;
    e->GetMaterial().SetFloat("_MinX", -50);
    e->GetMaterial().SetFloat("_MinY", -50);
    e->GetMaterial().SetFloat("_MaxX", 105);
    e->GetMaterial().SetFloat("_MaxY", 50);
    BuildDrawList(scene, list);
    // Rect takes a corner and a size, not two corners: 105 + 50 = 155 wide and 50 + 50 = 100 high.
    EXPECT_EQ(list.Commands()[0].clip, (Rect{-50, -50, 155, 100}));

    LogCapture log;
    e->GetMaterial().SetFloat("_MaxX", -60);  // max below min: logged once and ignored
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"quad", "quad", "quad"}));
    Drawn();
    EXPECT_EQ(log.Count(LogKind::Error), 1);
}

TEST_F(ParticleFixture, SameSeedSameRun) {
    auto run = [this](std::uint64_t seed) {
        Random::Seed(seed);
        ParticleEmitter* e = Emitter();
        e->m_EmissionRate = 20;
        e->m_BurstCount = 4;
        e->m_Spread = 360;
        e->m_Gravity = -200;
        e->m_Lifetime = 2;
        o->SetActive(true);
        Frames(90, 1 / 60.0f);
        std::vector<float> out;
        for (auto& p : e->Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.velocity.x, p.velocity.y});
        return out;
    };
    std::vector<float> first = run(42);
    // 90 frames of 1/60 s are 1.5 s, so 20 a second gives 30 births, and the burst of 4 makes 34.
    // None has reached the life of 2 s, and each adds four floats.
    EXPECT_EQ(first.size(), 4u * 34);
    EXPECT_EQ(run(42), first);
    EXPECT_NE(run(43), first);
}

TEST_F(ParticleFixture, FlightFollowsDirectionRotationAndGravity) {
    struct Case {
        const char* what;
        float direction, emitterRotation, gravity, seconds;
        Vec2 at;
        float tolerance;
    };
    // With speed 100 and gravity -100 the height is 100t - 50t², which is 50 after 1 s and 250 -
    // 312.5 = -62.5 after 2.5 s. The wider tolerances leave room for motion added up in steps of
    // 0.01 s.
    const Case cases[] = {
        {"to the right", 0, 0, 0, 1, {100, 0}, 1e-3f},
        {"turned with the emitter", 0, 90, 0, 1, {0, 100}, 1e-3f},
        {"thrown up, still rising", 90, 0, -100, 1, {0, 50}, 6},
        {"thrown up, fallen below its start", 90, 0, -100, 2.5f, {0, -62.5f}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleEmitter* e = Emitter();
        e->m_EmissionRate = 0;
        e->m_BurstCount = 1;
        e->m_Spread = 0;
        e->m_StartSpeedMin = e->m_StartSpeedMax = 100;
        e->m_Direction = c.direction;
        e->m_Gravity = c.gravity;
        o->Layout().rotation = c.emitterRotation;
        o->SetActive(true);
        Frames(static_cast<int>(c.seconds * 100 + 0.5f), 0.01f);
        ASSERT_EQ(e->Particles().size(), 1u);
        EXPECT_NEAR(e->Particles()[0].position.x, c.at.x, c.tolerance);
        EXPECT_NEAR(e->Particles()[0].position.y, c.at.y, c.tolerance);
    }
}

TEST_F(ParticleFixture, SizeAndColourChangeOverLifeTintedByTheGraphic) {
    ParticleEmitter* e = Emitter();
    e->m_EmissionRate = 0;
    e->m_BurstCount = 1;
    e->m_StartSpeedMin = e->m_StartSpeedMax = 0;
    e->m_Lifetime = 1;
    e->m_StartSize = 10;
    e->m_EndSize = 30;
    e->m_StartColor = {1, 0, 0, 1};
    e->m_EndColor = {0, 0, 1, 0.5f};
    e->SetColor({1, 1, 0.5f, 1});
    o->SetActive(true);
    // Two steps of 0.25 s reach half the life of 1 s. The size is then midway between 10 and 30,
    // and the colour is (0.5, 0, 0.5, 0.75), whose blue the graphic's 0.5 halves to 0.25.
    Frames(2, 0.25f);
    DrawList list;
    BuildDrawList(scene, list);
    ASSERT_EQ(list.QuadCount(), 1u);
    const DrawCommand& q = list.Commands()[0];
    EXPECT_NEAR(q.vertices[2].position.x - q.vertices[0].position.x, 20, 1e-4f);
    EXPECT_NEAR(q.vertices[2].position.y - q.vertices[0].position.y, 20, 1e-4f);
    Color c = q.vertices[0].color;
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-5f);
}
