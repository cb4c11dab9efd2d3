/*
 * Runs a pooled effect as one unit and arranges its end. OnCreate gathers the particle systems
 * once, and Play and Stop walk that list. ReleaseAfterDisappearance puts a
 * GemParticleSystemStoppedMessager on the object, which waits for those systems and then gives the
 * effect back to its manager.
 */
#include "gems/pools/GemParticleSystem.hpp"

#include <algorithm>

#include "engine/graphics/Sprite.hpp"
#include "engine/particles/ParticleRenderer.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/pools/GemParticleSystemStoppedMessager.hpp"
#include "gems/pools/VFXManager.hpp"

namespace Pelmar::VFX {

void GemParticleSystem::Play() {
    for (Engine::ParticleSystem* system : subParticleSystems_) system->Play();
}

void GemParticleSystem::Stop() {
    for (Engine::ParticleSystem* system : subParticleSystems_) system->Stop(false);
}

// The new system does not enter `subParticleSystems_` here. Play and Stop reach it only if
// OnCreate gathers the systems afterwards.
Engine::ParticleSystem& GemParticleSystem::AddSystem(std::string name, std::string_view spriteName) {
    Engine::SceneObject& object = Owner().AddChild(std::move(name));
    Engine::ParticleSystem& system = Engine::ParticleRenderer::AddSystem(object);
    object.GetComponent<Engine::ParticleRenderer>()->SetSortingLayer(Engine::SortingLayer::VorlinVFX);
    system.sprite = Engine::Sprite::Load("particles/" + std::string(spriteName));
    // The pool switches an effect on before its user has placed it, so it must not start by
    // itself.
    system.main.playOnEnable = false;
    // From 0.3 of its size at birth to full size at a fifth of its life, then down to 0.15: a
    // particle that lives 2 seconds is largest at 0.4.
    system.sizeOverLifetime = Engine::Curve{{0, 0.3f, 0, 6}, {0.2f, 1}, {1, 0.15f, -1.5f}};
    system.colorOverLifetime = Engine::Gradient::FadeInOut(0.08f, 0.6f);
    return system;
}

float GemParticleSystem::ScreenScale() const {
    const VFXManager* manager = Manager();
    return manager ? manager->screenScale : 1;
}

void GemParticleSystem::OnCreate() {
    subParticleSystems_ = Owner().FindAllInChildren<Engine::ParticleSystem>();
}

// Every renderer gets the same order, so a difference in order between the effect's own systems is
// lost.
void GemParticleSystemExtensions::SetDepth(GemParticleSystem& gemParticleSystem, std::string_view layerName,
                                           int sortingOrder) {
    for (auto* renderer : gemParticleSystem.Owner().FindAllInChildren<Engine::ParticleRenderer>()) {
        renderer->SetSorting({Engine::SortingLayers::FromName(layerName), sortingOrder});
    }
}

void GemParticleSystemExtensions::ReleaseAfterDisappearance(GemParticleSystem& gemParticleSystem,
                                                            std::function<void()> callback) {
    Engine::SceneObject& object = gemParticleSystem.Owner();
    // The messager of a use that has just ended stays on the object until the end of the frame.
    if (std::ranges::any_of(object.GetComponents<GemParticleSystemStoppedMessager>(),
                            &GemParticleSystemStoppedMessager::IsWaiting)) {
        Log::Warning("GemParticleSystemStoppedMessager is already on {}, do not call ReleaseAfterDisappearance twice",
                     object.Name());
        // The second callback is dropped; the wait already under way keeps its own.
        return;
    }
    object.AddComponent<GemParticleSystemStoppedMessager>(std::move(callback));
}

// Does not release the effects: that remains to be arranged by their user.
void GemParticleSystemExtensions::UnParentGemParticleSystems(Engine::SceneObject& go, bool stopEmitting) {
    for (GemParticleSystem* effect : go.FindAllInChildren<GemParticleSystem>()) {
        effect->GetTransform().SetParent(nullptr, Engine::Keep::World);
        if (stopEmitting) effect->Stop();
    }
}

}  // namespace Pelmar::VFX
