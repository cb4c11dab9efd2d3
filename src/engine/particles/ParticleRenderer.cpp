/*
 * Pairs a particle system with a renderer on the same object and passes drawing on to it.
 */
#include "engine/particles/ParticleRenderer.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

ParticleSystem& ParticleRenderer::AddSystem(SceneObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    object.AddComponent<ParticleRenderer>(system);
    return system;
}

void ParticleRenderer::Draw(DrawContext& context) {
    // Draws nothing when the handle is empty.
    if (system_) system_->Draw(context);
}

}  // namespace Pelmar::Engine
