#pragma once

#include <cmath>

#include "engine/tweens/Tween.hpp"

namespace Pelmar::Vorlin {

/// A tween's settings as data.
struct TweenConfig {
    Ease ease = Ease::InOutSine;
    float duration = 1;
    float delay = 0;
    int loop = 1;
    LoopType loopType = LoopType::Yoyo;

    /// All but the duration, which a tween is made with.
    Tween Apply(Tween tween) const { return tween.SetEase(ease).SetDelay(delay).SetLoops(loop, loopType); }
};

namespace TweenExtension {

inline Tween ApplyConfig(Tween tween, const TweenConfig& config) {
    return config.Apply(tween);
}

}  // namespace TweenExtension

namespace TweenEasing {

inline float ExpEaseOut(float t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}

}  // namespace TweenEasing
}  // namespace Pelmar::Vorlin
