/*
 * The particle effect is found once at start, and its material then receives the mask's world
 * rectangle. Each frame compares the current corners with those last written and writes again only
 * when they differ.
 */
#include "game/framework/ParticleMask.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleEmitter.h"

namespace game {

void ParticleMask::Start() {
    tr::SceneObject* first = Owner().Child(0);
    // Only the first child is examined, so the order of the children matters.
    m_material = first ? first->GetComponent<tr::ParticleEmitter>() : nullptr;
    if (!m_material)
        return tr::Log::Error("ParticleMask \"" + Owner().Path() + "\": " +
                              (first ? "its first child carries no particle effect" : "has no first child to clip"));
    RefreshBounds();
}

tr::Material* ParticleMask::GetMaterial() const {
    tr::ParticleEmitter* effect = m_material.Get();
    return effect ? &effect->GetMaterial() : nullptr;
}

void ParticleMask::RefreshBounds() {
    tr::Material* material = GetMaterial();
    if (!material) return;
    // Corners: bottom-left, top-left, top-right, bottom-right.
    m_written = Layout().WorldCorners();
    // Corners 0 and 2 are diagonal opposites, enough to describe an upright rectangle; a rotated
    // mask would not be followed exactly.
    material->SetFloat("_MinX", m_written[0].x);
    material->SetFloat("_MinY", m_written[0].y);
    material->SetFloat("_MaxX", m_written[2].x);
    material->SetFloat("_MaxY", m_written[2].y);
}

void ParticleMask::Update(float) {
    if (m_material && Layout().WorldCorners() != m_written) RefreshBounds();
}

}  // namespace game
