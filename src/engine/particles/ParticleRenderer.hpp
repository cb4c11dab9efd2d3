#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "engine/rendering/Renderer.hpp"

namespace Pelmar::Engine {

/// Draws the particle system of its object in the scene.
class ParticleRenderer final : public Renderer {
public:
    /// Gives `object` a particle system, which is returned, and a renderer for it.
    static ParticleSystem& AddSystem(SceneObject& object);

    explicit ParticleRenderer(ParticleSystem& system) : system_(&system) {}

    void Draw(DrawContext& context) override;

private:
    Handle<ParticleSystem> system_;
};

}  // namespace Pelmar::Engine
