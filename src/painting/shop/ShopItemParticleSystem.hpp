#pragma once

#include "gems/pools/GemParticleSystem.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Gameplay::Vorlin {

/// The burst from the edge of a tray gem that is touched. It plays once.
class ShopItemParticleSystem final : public VFX::GemParticleSystem {
public:
    static ShopItemParticleSystem& Build();

    /// Takes the gem's shape, size and colour.
    void SetGem(const Gems::Gem& gem);
    /// Becomes a child of the gem, and plays.
    void PlayOn(Gems::Gem& gem);

private:
    Engine::ParticleSystem& AddBurst(std::string name, std::string_view spriteName, float count);

    Engine::ParticleSystem* sparklesSystem_ = nullptr;
    Engine::ParticleSystem* trailedFlaresSystem_ = nullptr;
};

}  // namespace Pelmar::Gameplay::Vorlin
