/*
 * Creates particle systems on child objects and keeps plain pointers to them, through which it
 * plays, stops and draws them together.
 */
#include "engine/particles/InterfaceParticles.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

ParticleSystem& InterfaceParticles::AddSystem(std::string name) {
    return *systems_.emplace_back(&Owner().AddRectChild(std::move(name)).AddComponent<ParticleSystem>());
}

void InterfaceParticles::Play() {
    for (ParticleSystem* system : systems_) system->Play(false);
}

void InterfaceParticles::Stop() {
    for (ParticleSystem* system : systems_) system->Stop(false, StopBehavior::StopEmittingAndClear);
}

void InterfaceParticles::OnDraw(DrawContext& context, Color color) {
    // Systems are drawn in the order they were added, so later ones come on top.
    for (const ParticleSystem* system : systems_) system->Draw(context, color);
}

}  // namespace Pelmar::Engine
