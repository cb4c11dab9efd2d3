#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

/// A shape made of closed polygons, filled by the non-zero rule. The polygons may overlap.
using Outline = std::vector<std::vector<Vec2>>;

/// The signed distance to a shape's edge, sampled at texel centres: 255 is `kSpread` texels inside, 0 as far outside.
struct DistanceField {
    static constexpr int kSpread = 12;

    /// The field of an outline given in texels, reaching `kSpread` beyond it. An empty outline gives an empty field.
    static DistanceField Of(const Outline& outline);

    /// Where the field's lower left corner lies in the outline's space.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Rows from the bottom up.
    std::vector<std::uint8_t> texels;
};

}  // namespace Pelmar::Engine
