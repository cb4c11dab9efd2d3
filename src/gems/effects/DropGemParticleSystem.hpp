#pragma once

#include <vector>

#include "gems/pools/GemParticleSystem.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::VFX {

/// The burst from the edge of a gem that lands in its slot. It plays once.
class DropGemParticleSystem final : public GemParticleSystem {
public:
    /// The width of gem for which the template's emission is meant.
    static constexpr float kDefaultPelmSize = 73;

    static DropGemParticleSystem& Build();

    /// Becomes a child of the gem, takes its shape and colour, and plays.
    void PlayOn(Gems::Gem& gem);
    void SetGem(const Gems::Gem& gem);

    /// Emits the template's amounts times `scale`, the density and the board's zoom.
    void UpdateEmission(float scale);
    /// Multiplies the template's sizes and speeds.
    void SetParticleScale(float scale);

    float Density() const { return density_; }
    void SetDensity(float density) { density_ = density; }

private:
    /// A system with the values that the template gave it, so that scaling never compounds.
    struct Layer {
        Engine::ParticleSystem* system;
        float rate;
        float burstCount;
        Engine::ValueSetting startSize;
    };

    Engine::ParticleSystem& AddBurst(std::string name, std::string_view spriteName, float burstCount, float rate);
    void OnCreate() override;

    float density_ = 1;
    std::vector<Layer> layers_;
};

}  // namespace Pelmar::VFX
