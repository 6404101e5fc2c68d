#pragma once
// Sprite particles: born at the emitter's pivot at a steady rate and in bursts, flying out in a cone
// around a direction that turns with the emitter, pulled by gravity, growing or shrinking and changing colour
// over their life. Simulated in canvas space in Update with the engine's seeded random source, so a
// run with the same seed and frame times repeats exactly. When the material has all of "_MinX",
// "_MinY", "_MaxX" and "_MaxY" (canvas units), particles are clipped to that rectangle.
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace tr {

class ParticleEmitter : public Graphic {
public:
    /// One living particle.
    struct Particle {
        Vec2 position;  // canvas units
        Vec2 velocity;  // canvas units per second
        float age = 0;
    };

    /// Picture of each particle; null draws plain squares.
    SpritePtr m_Sprite;
    /// Plays each time the emitter becomes active; code may clear it before activating.
    bool m_PlayOnAwake = true;
    /// Particles born per second while playing.
    float m_EmissionRate = 10;
    /// Particles born at once when Play starts.
    int m_BurstCount = 0;
    /// Seconds each particle lives.
    float m_Lifetime = 1;
    /// Launch speed, uniform between the two, canvas units per second.
    float m_StartSpeedMin = 100, m_StartSpeedMax = 200;
    /// Launch direction in degrees from the emitter's right axis (90: up, rotating with the emitter).
    float m_Direction = 90;
    /// Width in degrees of the cone around m_Direction.
    float m_Spread = 30;
    /// Canvas units per second squared along y (negative pulls down).
    float m_Gravity = 0;
    /// Side of the square particle at birth and at death, canvas units.
    float m_StartSize = 16, m_EndSize = 16;
    /// Colour at birth and at death, tinted by the graphic's colour.
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 0};
    /// Births are skipped while this many particles live.
    int m_MaxParticles = 100;
    /// Properties the drawing reads (the clip rectangle).
    Material m_Material;

    /// Particles are decoration: an emitter catches no touches unless scene data says so.
    ParticleEmitter() { m_RaycastTarget = false; }

    /// Starts emitting and fires the burst; nothing when already playing.
    void Play();
    /// Stops emitting; living particles finish their lives.
    void Stop();
    /// Removes every living particle.
    void Clear();
    /// True while emitting (between Play and Stop or deactivation).
    bool IsPlaying() const { return m_playing; }
    /// The living particles, oldest first.
    const std::vector<Particle>& Particles() const { return m_particles; }
    Material& GetMaterial() { return m_Material; }
    /// Advances the simulation by dt seconds (what Update does each frame).
    void Simulate(float dt);

    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override { Simulate(dt); }

private:
    void Emit(int count);
    // The material's clip rectangle; false when it has none (or a bad one, logged once).
    bool ClipRect(Rect& out);

    std::vector<Particle> m_particles;
    bool m_playing = false;
    double m_carry = 0;  // births owed by the rate, carried between frames
    bool m_reportedClip = false, m_reportedLifetime = false;
};

}  // namespace tr
