#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.hpp"

namespace Pelmar::VFX {

class GemParticleSystem;

/// Reports, once, that the particle system of its object has run out, and goes.
class ParticleSystemStoppedMessager final : public Engine::Component {
public:
    std::function<void(ParticleSystemStoppedMessager&)> Callback;

private:
    void OnCreate() override;
};

/// Waits for every live system of the effect on its object to run out, then hands the effect back to its pool, and
/// goes.
class GemParticleSystemStoppedMessager final : public Engine::Component {
public:
    explicit GemParticleSystemStoppedMessager(std::function<void()> onReleaseGem)
        : onReleaseGem_(std::move(onReleaseGem)) {}

    bool IsWaiting() const { return !messagers_.empty(); }

private:
    void OnCreate() override;
    void OnSubParticleSystemStopped(ParticleSystemStoppedMessager& messager);
    void ReleaseGemParticleSystem();

    std::function<void()> onReleaseGem_;
    GemParticleSystem* gemParticleSystem_ = nullptr;
    std::vector<const ParticleSystemStoppedMessager*> messagers_;
};

}  // namespace Pelmar::VFX
