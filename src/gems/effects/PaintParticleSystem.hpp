#pragma once

#include <utility>
#include <vector>

#include "gems/pools/GemParticleSystem.hpp"

namespace Pelmar::Gems {
class GemInfos;
}

namespace Pelmar::VFX {

/// The coloured dust that a painting finger leaves behind, sized in points. It emits between `Play` and `Stop`.
class PaintParticleSystem final : public GemParticleSystem {
public:
    static PaintParticleSystem& Build();

    void SetGemInfos(const Gems::GemInfos& gemInfos);
    /// Emits at the template's rates times `rateRatio`.
    void SetEmissionRateRatio(float rateRatio);

    using GemParticleSystem::Stop;
    /// The particles already emitted live on, whatever `clear` says.
    void Stop(bool /*clear*/) { Stop(); }

private:
    Engine::ParticleSystem& AddStream(std::string name, std::string_view spriteName, float rate);

    Engine::ParticleSystem* smokeSystem_ = nullptr;
    Engine::ParticleSystem* dustSystem_ = nullptr;
    Engine::ParticleSystem* sparklesSystem_ = nullptr;
    std::vector<std::pair<Engine::ParticleSystem*, float>> defaultRates_;
};

}  // namespace Pelmar::VFX
