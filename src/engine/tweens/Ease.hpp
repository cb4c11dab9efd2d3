#pragma once

namespace Pelmar::Engine {

/// The standard easing curves. After `Linear` they come in families of three: in, out, in-out.
enum class Ease {
    // clang-format off
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress at the fraction `t` of the time: exactly 0 up to 0, exactly 1 from 1. Back and elastic overshoot.
float Eased(Ease ease, float t);

}  // namespace Pelmar::Engine

namespace Pelmar {
using Engine::Ease;
}  // namespace Pelmar
