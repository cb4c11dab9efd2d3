/*
 * A first-in, first-out queue of switched-off effects: releases join at the back and requests take
 * from the front. An effect in use is not in the queue, so the limit counts idle ones only.
 */
#include "gems/pools/PoolParticleController.hpp"

#include <algorithm>

#include "engine/scene/SceneObject.hpp"

namespace Pelmar::VFX {

void PoolParticleController::ResetPool(Engine::Template<GemParticleSystem> gemParticleSystemTemplate,
                                       std::size_t maxParticleCount) {
    gemParticleSystemTemplate_ = std::move(gemParticleSystemTemplate);
    maximumParticleControllers_ = maxParticleCount;
    gemParticleControllers_.clear();
}

GemParticleSystem& PoolParticleController::GetParticleController() {
    // An idle effect can be destroyed while it waits, which leaves a handle that must not be
    // handed out.
    std::erase_if(gemParticleControllers_, [](const auto& idle) { return !idle || idle->IsBeingDestroyed(); });
    if (gemParticleControllers_.empty()) return gemParticleSystemTemplate_.Instantiate();

    GemParticleSystem& effect = *gemParticleControllers_.front();
    gemParticleControllers_.pop_front();
    effect.Owner().SetActive(true);
    return effect;
}

void PoolParticleController::ReleaseParticleController(GemParticleSystem& gemParticle) {
    // Queued twice, it would be handed to two users.
    if (std::ranges::any_of(gemParticleControllers_, [&](const auto& idle) { return idle == &gemParticle; })) return;
    // With a limit of 7, a release that finds seven queued destroys the eighth. Before ResetPool
    // the limit is 0, and nothing is kept.
    if (gemParticleControllers_.size() >= maximumParticleControllers_) {
        gemParticle.Owner().Destroy();
        return;
    }
    for (Engine::ParticleSystem* system : gemParticle.SubParticleSystems()) system->Stop();
    // Under the pool's object, the effect no longer depends on its last user's parent.
    gemParticle.GetTransform().SetParent(&GetTransform(), Engine::Keep::World);
    gemParticle.Owner().SetActive(false);
    gemParticleControllers_.emplace_back(&gemParticle);
}

}  // namespace Pelmar::VFX
