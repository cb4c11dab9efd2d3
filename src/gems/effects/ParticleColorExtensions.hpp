#pragma once

#include "engine/math/Color.hpp"

/// The colours of the particles round a gem, from its average colour. Every result is opaque.
namespace Pelmar::VFX::ParticleColorExtensions {

/// Multiplies the saturation and the value, each up to 1.
Color ModifyInHSV(Color color, float saturationRatio, float valueRatio);

/// A little paler and brighter.
inline Color ColorParticleMinInHSV(Color color) {
    return ModifyInHSV(color, 0.9f, 1.5f);
}

/// A little richer and darker.
inline Color ColorParticleMaxInHSV(Color color) {
    return ModifyInHSV(color, 1.1f, 0.9f);
}

}  // namespace Pelmar::VFX::ParticleColorExtensions
