#pragma once

#include <glm/vec2.hpp>

#include "gems/generator/Faceting.hpp"
#include "gems/generator/Studio.hpp"

namespace Pelmar::Tools {

/// The light that leaves one point of a stone towards the eye.
struct TracedLight {
    PerFrame inner{};    // what has been through the stone
    PerFrame warm{};     // the part of it that a last, slanting exit has split towards red
    PerFrame cool{};     // and towards blue
    PerFrame surface{};  // what the crown mirrors
    float edge = 0;      // 1 on the edge between two facets
};

/// Follows the line of sight that meets the stone above `point` through its inner bounces.
TracedLight Trace(const Faceting& faceting, const Studio& studio, glm::vec2 point);

}  // namespace Pelmar::Tools
