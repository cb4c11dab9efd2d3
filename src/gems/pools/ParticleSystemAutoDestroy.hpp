#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::VFX {

/// Destroys its object once a particle system has been seen playing and then seen finished.
class ParticleSystemAutoDestroy final : public Engine::Component {
public:
    /// The system of its own object, unless one is set first.
    Handle<Engine::ParticleSystem> ps;

private:
    void OnCreate() override {
        if (!ps) ps = Owner().GetComponent<Engine::ParticleSystem>();
    }

    void OnUpdate() override {
        const bool playing = ps && ps->IsPlaying();
        if (waitForCompletion_ && !playing) Owner().Destroy();
        waitForCompletion_ |= playing;
    }

    bool waitForCompletion_ = false;
};

}  // namespace Pelmar::VFX
