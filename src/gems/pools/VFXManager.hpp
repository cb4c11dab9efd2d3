#pragma once

#include <concepts>
#include <map>
#include <string>

#include "engine/runtime/TypeName.hpp"
#include "gems/pools/PoolParticleController.hpp"

namespace Pelmar::VFX {

/// Hands out effects from one pool for each class. An effect class derives from `GemParticleSystem` and has a
/// `static T& Build()`, which need not be registered.
class VFXManager final : public Engine::Component {
public:
    /// Made on first use.
    static VFXManager& Instance();

    /// The board's zoom, by which the effects scale their emission.
    float screenScale = 1;

    /// An active effect, which the caller places and plays, and at last releases. It knows this manager from then on.
    template <std::derived_from<GemParticleSystem> T>
    T& Get() {
        const auto found = pools_.find(Engine::NameOf<T>().shortName);
        auto& effect =
            dynamic_cast<T&>((found == pools_.end() ? AddPool<T>() : *found->second).GetParticleController());
        effect.manager_ = this;
        return effect;
    }

    /// Hands an effect back to the pool of its own class, which must exist. None is allowed.
    void Release(GemParticleSystem* controller);

    template <std::derived_from<GemParticleSystem> T>
    PoolParticleController& AddPool() {
        return AddPool(Engine::NameOf<T>().shortName, Engine::Template<T>(&T::Build));
    }

private:
    PoolParticleController& AddPool(const std::string& className, Engine::Template<GemParticleSystem> effectTemplate);

    std::map<std::string, PoolParticleController*> pools_;
};

}  // namespace Pelmar::VFX
