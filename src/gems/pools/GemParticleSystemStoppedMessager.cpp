/*
 * Joins the ends of several particle systems into one release of the whole effect. The effect's
 * messager puts a smaller one on each live system and lists it; each is struck off when its system
 * reports `Stopped`, and the last one starts the release.
 */
#include "gems/pools/GemParticleSystemStoppedMessager.hpp"

#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "gems/pools/VFXManager.hpp"

namespace Pelmar::VFX {

void ParticleSystemStoppedMessager::OnCreate() {
    auto& stopped = Owner().GetComponent<Engine::ParticleSystem>()->Stopped;
    stopped.Subscribe(*this, [this, &stopped] {
        // Unsubscribing first keeps the report to a single one. The callback comes last because it
        // may release the whole effect, this object included.
        stopped.Unsubscribe(*this);
        DestroyComponent();
        if (Callback) Callback(*this);
    });
}

void GemParticleSystemStoppedMessager::OnCreate() {
    gemParticleSystem_ = Owner().GetComponent<GemParticleSystem>();
    if (!Log::Assert(gemParticleSystem_,
                     "GemParticleSystem have not been found to initialize GemParticleSystemStoppedMessager"))
        return;

    for (Engine::ParticleSystem* system : gemParticleSystem_->SubParticleSystems()) {
        if (!system->IsAlive()) continue;
        auto& messager = system->Owner().AddComponent<ParticleSystemStoppedMessager>();
        messager.Callback = Guard(*this, [this](auto& stopped) { OnSubParticleSystemStopped(stopped); });
        messagers_.push_back(&messager);
    }
    // With nothing alive no report would ever come, so the release happens here, during creation.
    if (messagers_.empty()) ReleaseGemParticleSystem();
}

void GemParticleSystemStoppedMessager::OnSubParticleSystemStopped(ParticleSystemStoppedMessager& messager) {
    std::erase(messagers_, &messager);
    if (messagers_.empty()) ReleaseGemParticleSystem();
}

void GemParticleSystemStoppedMessager::ReleaseGemParticleSystem() {
    // The user's callback runs while the effect is still out of the pool, so nobody else can have
    // been given it yet.
    if (onReleaseGem_) onReleaseGem_();
    DestroyComponent();
    if (!gemParticleSystem_) return;
    if (VFXManager* manager = gemParticleSystem_->Manager()) {
        manager->Release(gemParticleSystem_);
    } else {
        // One made outside the pools has none to go back to.
        gemParticleSystem_->Owner().Destroy();
    }
}

}  // namespace Pelmar::VFX
