#pragma once

#include <cstddef>
#include <deque>

#include "engine/assets/Template.hpp"
#include "gems/pools/GemParticleSystem.hpp"

namespace Pelmar::VFX {

/// The idle effects of one class, kept switched off under its object.
class PoolParticleController final : public Engine::Component {
public:
    /// Forgets the idle effects, and keeps at most `maxParticleCount` from now on.
    void ResetPool(Engine::Template<GemParticleSystem> gemParticleSystemTemplate, std::size_t maxParticleCount);

    /// The effect that has been idle longest, or a new one.
    GemParticleSystem& GetParticleController();
    /// Keeps the effect, or destroys it when the pool is full.
    void ReleaseParticleController(GemParticleSystem& gemParticle);

private:
    Engine::Template<GemParticleSystem> gemParticleSystemTemplate_;
    std::size_t maximumParticleControllers_ = 0;
    std::deque<Handle<GemParticleSystem>> gemParticleControllers_;
};

}  // namespace Pelmar::VFX
