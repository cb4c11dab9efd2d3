#pragma once

#include <algorithm>

#include "engine/math/Vector.hpp"

namespace Pelmar {

/// An axis-aligned rectangle, given by its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromCorners(center - size / 2.f, center + size / 2.f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// The left and bottom edges are inside, the right and top edges are not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
    }

    bool operator==(const Rect&) const = default;
};

/// Of a width or height below zero when they do not overlap.
inline Rect IntersectionOf(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::max(a.x, b.x), std::max(a.y, b.y)},
                             {std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)});
}

/// The smallest rectangle around both.
inline Rect UnionOf(const Rect& a, const Rect& b) {
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }

    Rect Shrink(const Rect& rect) const {
        return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - bottom - top};
    }

    bool operator==(const Insets&) const = default;
};

}  // namespace Pelmar
