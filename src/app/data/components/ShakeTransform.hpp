#pragma once

#include "engine/scene/Component.hpp"
#include "engine/tweens/Tweens.hpp"

namespace Pelmar::Vorlin {

/// Rocks its object now and then to draw the eye. It stands still while the object is inactive.
class ShakeTransform final : public Engine::Component {
public:
    explicit ShakeTransform(float shakeDuration = 0.8f, Tweens::Shake shake = {.degrees = 7}, float shakeInterval = 6)
        : shakeDuration_(shakeDuration), shake_(shake), shakeInterval_(shakeInterval) {}

    /// The very first shake starts at once, and every other after the interval.
    void PlayShake();
    /// Ends the running shake at once, upright.
    void StopShake();

private:
    float shakeDuration_;
    Tweens::Shake shake_;
    float shakeInterval_;
    Tween actualTween_;
    bool replayTween_ = false;
};

}  // namespace Pelmar::Vorlin
