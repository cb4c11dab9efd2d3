/*
 * Picks a particle's colour according to the mode, from fixed colours or gradients.
 */
#include "engine/particles/ParticleSettings.hpp"

namespace Pelmar::Engine {

Color ColorSetting::Evaluate(float time, float draw) const {
    switch (mode) {
        case Mode::OneColor:
            // Leaves the switch for the `colorMax` at the end.
            break;
        case Mode::OneGradient:
            return gradientMax.Evaluate(time);
        case Mode::TwoColors:
            return Lerp(colorMin, colorMax, draw);
        case Mode::TwoGradients:
            return Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), draw);
        case Mode::RandomColor:
            // The gradient is read at `draw` instead of `time`, so the same draw gives the same
            // colour at any time.
            return gradientMax.colorKeys.empty() ? Lerp(colorMin, colorMax, draw) : gradientMax.Evaluate(draw);
    }
    return colorMax;
}

}  // namespace Pelmar::Engine
