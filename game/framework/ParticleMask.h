#pragma once
// A UI mask that also hands its rectangle, in world coordinates, to the material of the particle
// effect on its first child ("_MinX", "_MinY", "_MaxX", "_MaxY"), so the particles are clipped to it.
#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Mask.h"

namespace tr {
class Material;
class ParticleEmitter;
}  // namespace tr

namespace game {

class ParticleMask : public tr::Mask {
public:
    /// The material the bounds go to, or null before first run or without an effect.
    tr::Material* GetMaterial() const;
    /// Writes the rectangle's world corners into the material.
    void RefreshBounds();

protected:
    void Start() override;
    /// Follows the rectangle: a move or a resize refreshes the bounds.
    void Update(float dt) override;

private:
    // The effect whose material is held: a handle, so a destroyed effect reads as none.
    tr::Ref<tr::ParticleEmitter> m_material;
    std::array<tr::Vec2, 4> m_written{};
};

}  // namespace game
