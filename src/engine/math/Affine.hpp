#pragma once

#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {

/// A map of the plane: the images of the two unit vectors and of the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns anticlockwise, then moves.
    static Affine Placement(Vec2 position, float degrees, Vec2 scale) {
        return Placement(position, Turn(degrees), scale);
    }
    /// The same, with the turn given as `Turn(degrees)`, for whoever keeps it.
    static Affine Placement(Vec2 position, Vec2 turn, Vec2 scale) {
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }
    /// The unit x vector turned anticlockwise.
    static Vec2 Turn(float degrees) { return degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees); }

    Vec2 MapVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 MapPoint(Vec2 point) const { return MapVector(point) + origin; }
    /// The smallest axis-aligned rectangle that holds the image of `rect`.
    Rect MapBounds(const Rect& rect) const;

    /// A map that flattens the plane has no inverse; the result then sends every point to the origin.
    Affine Inverse() const;

    /// `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace Pelmar::Engine
