/*
 * Maps rectangles to their enclosing upright boxes and inverts the transform, giving an all-zero
 * one when no usable inverse exists.
 */
#include "engine/math/Affine.hpp"

namespace Pelmar::Engine {

Rect Affine::MapBounds(const Rect& rect) const {
    // Absolute values add up the reach of both axes: a 4 by 2 rectangle turned a quarter gives 2
    // by 4.
    const Vec2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::FromCenter(MapPoint(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Rejects zero and subnormal determinants as well as infinity and NaN, before the divisions.
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // Undoes the shift after the axes: a scale of 2 with origin (10, 0) inverts to 0.5 with origin
    // (-5, 0).
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

}  // namespace Pelmar::Engine
