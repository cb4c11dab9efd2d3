#pragma once

#include "engine/particles/ParticleSettings.hpp"

namespace Pelmar::Engine::Particles {

struct Birthplace {
    Vec2 position;
    /// Of length 1.
    Vec2 direction;
};

/// A random point of the shape, in the space of the system's object.
Birthplace Sample(const Shape& shape);

}  // namespace Pelmar::Engine::Particles
