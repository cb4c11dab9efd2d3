#pragma once

#include "gems/pools/GemParticleSystem.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Vorlin {

/// The flares round a flying gem, and the stars that it leaves behind. It emits until it is stopped.
class GemTrailParticleSystem final : public VFX::GemParticleSystem {
public:
    static GemTrailParticleSystem& Build();

    void PlayOn(Gems::Gem& gem, float scale);
    /// Becomes a child of the gem, at its centre.
    void SetGem(Gems::Gem& gem);
    /// Emits at the usual rates times `scale` and the board's zoom.
    void UpdateScale(float scale);

private:
    /// Particles a second.
    static constexpr float kFlareRate = 100, kStarRate = 60;

    Engine::ParticleSystem* flares_ = nullptr;
    Engine::ParticleSystem* flickeringStars_ = nullptr;
};

}  // namespace Pelmar::Vorlin
