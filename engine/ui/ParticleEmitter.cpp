/*
 * Simulates and draws square particles. Simulate ages, moves and drops the living ones, then turns
 * rate and time into whole births, which Emit launches from the emitter's pivot. Positions are
 * kept in canvas space, so particles in flight do not follow a moving emitter. Draw skips those
 * wholly outside the material's clip rectangle.
 */
#include "engine/ui/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace tr {
namespace {

// Rounding slack so that a rate times a float frame time that should make a whole birth does.
constexpr double kBirthSlack = 1e-4;

// The emitter owns the flag and never resets it, so each kind of fault is logged at most once per
// emitter.
void ReportOnce(bool& reported, const std::string& message) {
    if (!reported) Log::Error(message);
    reported = true;
}

}  // namespace

void ParticleEmitter::OnEnable() {
    if (m_PlayOnAwake) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    if (m_playing) return;
    m_playing = true;
    // Drops the fraction left by an earlier play, so each start owes nothing.
    m_carry = 0;
    Emit(m_BurstCount);
}

void ParticleEmitter::Stop() { m_playing = false; }

void ParticleEmitter::Clear() { m_particles.clear(); }

void ParticleEmitter::Simulate(float dt) {
    // Written as a negation so that NaN is turned away too.
    if (!(dt > 0)) return;
    for (Particle& p : m_particles) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity -100 and dt 0.1 give velocity -10
        // and a move of -1 in this step.
        p.velocity.y += m_Gravity * dt;
        p.position += p.velocity * dt;
    }
    // Runs before the births, so the dead free places under m_MaxParticles. The order of the rest
    // is kept, oldest first.
    std::erase_if(m_particles, [this](const Particle& p) { return p.age >= m_Lifetime; });
    if (!m_playing || !(m_EmissionRate > 0)) return;
    m_carry += double(m_EmissionRate) * dt;
    double births = std::floor(m_carry + kBirthSlack);
    // At rate 10 and dt 0.25, 2.5 births are owed: 2 happen and 0.5 waits, so the next step makes
    // 3. The slack may leave the carry slightly below zero, which evens out later.
    m_carry -= births;
    // The cap keeps the value within int range for the cast.
    Emit(static_cast<int>(std::min(births, 1e6)));
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0) return;
    if (!(m_Lifetime > 0)) {
        ReportOnce(m_reportedLifetime, "ParticleEmitter on '" + Owner().Path() + "' has a lifetime that is not positive");
        return;
    }
    Affine toWorld = Layout().LocalToWorld();
    Vec2 origin = toWorld.Apply({0, 0});
    // Births over the limit are lost, not postponed: the carry has already been reduced.
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < m_MaxParticles; ++i) {
        // Direction 90 with spread 30 gives angles from 75 to 105. The angle is drawn before the
        // speed; swapping them would change what a seed produces.
        float angle = (m_Direction + (Random::Value01() - 0.5f) * m_Spread) * kDegToRad;
        float speed = Lerp(m_StartSpeedMin, m_StartSpeedMax, Random::Value01());
        Vec2 dir = toWorld.ApplyVector({std::cos(angle), std::sin(angle)});
        float len = dir.Length();
        // Normalised so that the emitter's scale does not alter the speed. If the transform
        // flattens the vector to zero, the unturned direction is used.
        dir = len > 0 ? dir / len : Vec2{std::cos(angle), std::sin(angle)};
        m_particles.push_back({origin, dir * speed, 0});
    }
}

bool ParticleEmitter::ClipRect(Rect& out) {
    const Material& m = m_Material;
    if (!m.HasFloat("_MinX") || !m.HasFloat("_MinY") || !m.HasFloat("_MaxX") || !m.HasFloat("_MaxY")) return false;
    float x0 = m.GetFloat("_MinX"), y0 = m.GetFloat("_MinY"), x1 = m.GetFloat("_MaxX"), y1 = m.GetFloat("_MaxY");
    if (!(x1 >= x0) || !(y1 >= y0)) {
        ReportOnce(m_reportedClip, "ParticleEmitter on '" + Owner().Path() + "' has a clip rectangle with max below min");
        return false;
    }
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

void ParticleEmitter::Draw(DrawList& list) {
    if (m_particles.empty()) return;
    Rect clip;
    bool clipped = ClipRect(clip);
    // Meaningful only when clipped is true, so each use of the two tests below is guarded by it.
    Vec2 clipLo = clip.Min(), clipHi = clip.Max();
    auto square = [this](const Particle& p, Vec2& lo, Vec2& hi) {
        float t = std::clamp(p.age / m_Lifetime, 0.0f, 1.0f);
        float half = Lerp(m_StartSize, m_EndSize, t) * 0.5f;
        lo = p.position - Vec2{half, half};
        hi = p.position + Vec2{half, half};
        return t;
    };
    // A square that only touches the edge counts as outside.
    auto outside = [&](Vec2 lo, Vec2 hi) { return hi.x <= clipLo.x || lo.x >= clipHi.x || hi.y <= clipLo.y || lo.y >= clipHi.y; };
    auto inside = [&](Vec2 lo, Vec2 hi) { return lo.x >= clipLo.x && lo.y >= clipLo.y && hi.x <= clipHi.x && hi.y <= clipHi.y; };
    // The clip command is only worth its cost when some particle is cut by the edge.
    bool straddles = false;
    Vec2 lo, hi;
    if (clipped)
        for (const Particle& p : m_particles) {
            square(p, lo, hi);
            if (!outside(lo, hi) && !inside(lo, hi)) {
                straddles = true;
                break;
            }
        }
    if (straddles) list.PushClip(clip);
    std::shared_ptr<Texture> texture = m_Sprite ? m_Sprite->texture : nullptr;
    for (const Particle& p : m_particles) {
        float t = square(p, lo, hi);
        if (clipped && outside(lo, hi)) continue;
        Color c = Lerp(m_StartColor, m_EndColor, t);
        c = {c.r * m_Color.r, c.g * m_Color.g, c.b * m_Color.b, c.a * m_Color.a};
        // No transform is applied: positions are already in canvas units.
        const Vec2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
        list.AddQuad(texture, corners, c);
    }
    if (straddles) list.PopClip();
}

}  // namespace tr
