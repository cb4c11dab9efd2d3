#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

/// How the letters of a label are dressed; the default is plain. Lengths are in ems, so one material suits every font
/// size. `weight + outlineWidth + shadowSoftness / 2` should stay below 0.15, the reach of a glyph's distance field.
struct FontMaterial {
    /// Thickens the strokes on each side.
    float weight = 0;

    /// The outline lies outside the letters.
    float outlineWidth = 0;
    Color outlineColor = Color::White();

    /// The shadow is cast by the letters with their outline; there is none while its colour is transparent.
    Color shadowColor = Color::Clear();
    Vec2 shadowOffset{0, 0};
    /// The width over which the shadow's edge fades.
    float shadowSoftness = 0;

    bool operator==(const FontMaterial&) const = default;
};

}  // namespace Pelmar::Engine
