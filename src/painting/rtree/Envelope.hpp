/*
 * Box arithmetic for the tree: unions, intersections and tests, all by comparing corners. A box
 * whose minimum lies above its maximum stands for no area; unions start from one, and an
 * `Intersection` of boxes that lie apart yields one. `ISpatialData` is how an item hands over its
 * box.
 */
#pragma once

#include <algorithm>
#include <limits>

#include "engine/math/Rect.hpp"

namespace Pelmar::RTree {

/// An axis-aligned box, edges included.
struct Envelope {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;

    /// The neutral start of a union.
    static constexpr Envelope EmptyBounds() { return {kInfinity, kInfinity, -kInfinity, -kInfinity}; }
    static constexpr Envelope InfiniteBounds() { return {-kInfinity, -kInfinity, kInfinity, kInfinity}; }
    static Envelope FromRect(const Rect& rect) { return {rect.x, rect.y, rect.Max().x, rect.Max().y}; }

    // Each inverted side counts as 0. Without that, a box inverted on both axes, 2 - 5 wide and 1
    // - 4 high, would have the area 9.
    double Area() const { return std::max(MaxX - MinX, 0.0) * std::max(MaxY - MinY, 0.0); }
    /// Half the perimeter.
    double Margin() const { return std::max(MaxX - MinX, 0.0) + std::max(MaxY - MinY, 0.0); }
    Rect ToRect() const { return Rect::FromCorners(Vec2(MinX, MinY), Vec2(MaxX, MaxY)); }

    void Extend(const Envelope& other) { *this = Enlargement(other); }
    Envelope Enlargement(const Envelope& other) const {
        return {std::min(MinX, other.MinX), std::min(MinY, other.MinY), std::max(MaxX, other.MaxX),
                std::max(MaxY, other.MaxY)};
    }
    /// Of no area when the two do not overlap.
    Envelope Intersection(const Envelope& other) const {
        return {std::max(MinX, other.MinX), std::max(MinY, other.MinY), std::min(MaxX, other.MaxX),
                std::min(MaxY, other.MaxY)};
    }

    bool Intersects(const Envelope& other) const {
        return MinX <= other.MaxX && other.MinX <= MaxX && MinY <= other.MaxY && other.MinY <= MaxY;
    }
    // Equal edges count, so a box contains itself. `EnvelopeTree::Remove` needs this to find an
    // item that spans its node's whole box.
    bool Contains(const Envelope& other) const {
        return MinX <= other.MinX && other.MaxX <= MaxX && MinY <= other.MinY && other.MaxY <= MaxY;
    }

    bool operator==(const Envelope&) const = default;
};

/// What an `RTree` holds.
class ISpatialData {
public:
    virtual Envelope GetEnvelope() const = 0;

protected:
    // Not virtual but protected, so that no item can be deleted through this interface.
    ~ISpatialData() = default;
};

}  // namespace Pelmar::RTree
