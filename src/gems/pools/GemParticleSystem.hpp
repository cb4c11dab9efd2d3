#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/ParticleSystem.hpp"
#include "engine/runtime/Handle.hpp"

namespace Pelmar::VFX {

class VFXManager;

/// The base of the pooled effects: particle systems that play and stop together.
class GemParticleSystem : public Engine::Component {
public:
    /// Those on the effect's object and its active children.
    const std::vector<Engine::ParticleSystem*>& SubParticleSystems() const { return subParticleSystems_; }

    virtual void Play();
    /// The particles already emitted live on.
    virtual void Stop();

    /// The manager that handed the effect out, and takes it back; none for an effect made outside its pools.
    VFXManager* Manager() const { return manager_.Get(); }
    /// The board's zoom as the manager knows it; 1 without a manager.
    float ScreenScale() const;

protected:
    GemParticleSystem() = default;

    /// For the effect's builder: a system on a new child that draws the sprite "particles/<spriteName>" on the effects'
    /// layer, and waits to be played. Each particle swells quickly, then shrinks and fades.
    Engine::ParticleSystem& AddSystem(std::string name, std::string_view spriteName);

    /// An override must call this.
    void OnCreate() override;

private:
    friend class VFXManager;

    std::vector<Engine::ParticleSystem*> subParticleSystems_;
    Handle<VFXManager> manager_;
};

namespace GemParticleSystemExtensions {

void SetDepth(GemParticleSystem& gemParticleSystem, std::string_view layerName, int sortingOrder);

/// Once the effect has no particle left and emits none, which may be at once: runs `callback`, and hands the effect
/// back to its pool.
void ReleaseAfterDisappearance(GemParticleSystem& gemParticleSystem, std::function<void()> callback = {});

/// Takes the active effects on and under `go` out of the hierarchy, where they stand, so that they outlive it.
void UnParentGemParticleSystems(Engine::SceneObject& go, bool stopEmitting);

}  // namespace GemParticleSystemExtensions
}  // namespace Pelmar::VFX
