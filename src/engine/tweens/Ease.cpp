/*
 * Maps a fraction of time to a fraction of progress. `Eased` splits the curve's number into a
 * family and a side, and builds all three sides from the one rising curve that `Rise` gives for
 * the family.
 */
#include "engine/tweens/Ease.hpp"

#include <cmath>

#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {
namespace {

// Families and sides must keep the order of `Ease`, as both are computed from its value.
enum class EaseFamily { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class EaseSide { In, Out, InOut };
constexpr int kSidesPerFamily = 3;

float FallAndBounce(float t) {
    constexpr float kGravity = 7.5625f;
    constexpr float kFallsPerRun = 2.75f;
    // A parabola with its lowest point at `middle`. The numbers make neighbouring arcs meet at 1:
    // at t = 2 / 2.75 the second gives 7.5625 * (0.5 / 2.75)² + 0.75 = 1.
    const auto arc = [&](float middle, float apex) {
        const float offset = t - middle / kFallsPerRun;
        return kGravity * offset * offset + apex;
    };
    if (t < 1 / kFallsPerRun) return arc(0, 0);
    if (t < 2 / kFallsPerRun) return arc(1.5f, 0.75f);
    if (t < 2.5f / kFallsPerRun) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The rising curve from which a family's three sides are mirrored. As the half of an in-out curve, back and elastic
/// swing wider, to make up for being squeezed.
float Rise(EaseFamily family, float t, bool isHalf) {
    switch (family) {
        case EaseFamily::Sine:
            return 1 - std::cos(t * kPi / 2);
        case EaseFamily::Quad:
            return t * t;
        case EaseFamily::Cubic:
            return t * t * t;
        case EaseFamily::Quart:
            return t * t * t * t;
        case EaseFamily::Quint:
            return t * t * t * t * t;
        case EaseFamily::Expo:
            return std::exp2(10 * (t - 1));
        case EaseFamily::Circ:
            return 1 - std::sqrt(1 - t * t);
        case EaseFamily::Elastic: {
            const float period = isHalf ? 0.45f : 0.3f;
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
        }
        case EaseFamily::Back: {
            constexpr float kTenPercentOvershoot = 1.70158f;
            const float pull = isHalf ? kTenPercentOvershoot * 1.525f : kTenPercentOvershoot;
            return t * t * ((pull + 1) * t - pull);
        }
        case EaseFamily::Bounce:
            return 1 - FallAndBounce(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some curves miss them: the exponential one would start at
    // 2^-10, not 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);

    // `InOutCubic` is 8 places after `InSine`, so 8 / 3 gives family 2, cubic, and 8 % 3 gives
    // side 2, in-out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<EaseFamily>(index / kSidesPerFamily);
    const auto side = static_cast<EaseSide>(index % kSidesPerFamily);
    if (side == EaseSide::In) return Rise(family, t, false);
    if (side == EaseSide::Out) return 1 - Rise(family, 1 - t, false);
    // For `InOutQuad`, t = 0.25 gives 0.5² / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
    return t < 0.5f ? Rise(family, 2 * t, true) / 2 : 1 - Rise(family, 2 - 2 * t, true) / 2;
}

}  // namespace Pelmar::Engine
