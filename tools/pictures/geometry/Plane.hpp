#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

// Plane geometry for the pictures: x to the right, y up, angles in radians.
namespace Pelmar::Tools::Pictures {

using Vec = glm::vec2;
using Polyline = std::vector<Vec>;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kTurn = 2 * kPi;
inline constexpr float kDegree = kPi / 180;
inline constexpr float kFar = 1e6F;

/// The unit vector of a compass bearing: 0 is up, and bearings grow clockwise.
inline Vec Heading(float bearing) {
    return {std::sin(bearing), std::cos(bearing)};
}

inline float Bearing(Vec direction) {
    return std::atan2(direction.x, direction.y);
}

/// A quarter turn counter-clockwise.
inline Vec Left(Vec direction) {
    return {-direction.y, direction.x};
}

/// An upright rectangle; empty until something is added.
struct Box {
    Vec min{kFar};
    Vec max{-kFar};

    void Add(Vec point, float radius = 0) {
        min = glm::min(min, point - radius);
        max = glm::max(max, point + radius);
    }
    [[nodiscard]] bool Empty() const { return min.x > max.x || min.y > max.y; }
    [[nodiscard]] Vec Centre() const { return (min + max) / 2.0F; }
    [[nodiscard]] Vec Size() const { return max - min; }
    [[nodiscard]] Box Grown(float margin) const { return {min - margin, max + margin}; }
    [[nodiscard]] Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

/// A map that keeps shapes: it moves, turns, scales and may mirror.
struct Frame {
    Vec origin{0, 0};
    Vec xAxis{1, 0};
    Vec yAxis{0, 1};

    /// Scales, turns clockwise by `bearing`, then moves to `position`.
    static Frame At(Vec position, float scale = 1, float bearing = 0) {
        const Vec up = Heading(bearing) * scale;
        return {position, -Left(up), up};
    }

    [[nodiscard]] Vec Direction(Vec direction) const { return xAxis * direction.x + yAxis * direction.y; }
    [[nodiscard]] Vec operator()(Vec point) const { return origin + Direction(point); }
    [[nodiscard]] Polyline operator()(Polyline points) const {
        for (Vec& point : points) point = (*this)(point);
        return points;
    }
    [[nodiscard]] float Scale() const { return glm::length(xAxis); }
    /// `inner` first, then this.
    [[nodiscard]] Frame operator*(const Frame& inner) const {
        return {(*this)(inner.origin), Direction(inner.xAxis), Direction(inner.yAxis)};
    }
};

}  // namespace Pelmar::Tools::Pictures
