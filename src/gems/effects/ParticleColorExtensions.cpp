#include "gems/effects/ParticleColorExtensions.hpp"

#include <algorithm>

#include "engine/math/Vector.hpp"

namespace Pelmar::VFX {

Color ParticleColorExtensions::ModifyInHSV(Color color, float saturationRatio, float valueRatio) {
    const auto [lowest, highest] = std::minmax({color.r, color.g, color.b});
    const float low = lowest, high = highest;
    const float saturation = Clamp01(high > 0 ? (high - low) / high * saturationRatio : 0);
    const float value = Clamp01(high * valueRatio);
    // The hue is where each channel lies between the lowest and the highest, so it needs no conversion.
    const auto shift = [&](float channel) { return value * (1 - saturation * InverseLerp(high, low, channel)); };
    return {shift(color.r), shift(color.g), shift(color.b), 1};
}

}  // namespace Pelmar::VFX
