#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace Pelmar {

using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Does not clamp `t`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` brought into [0, period), negative values included.
inline float Wrap(float value, float period) {
    // The same result, without the division, for a value already in range, as sums of two angles often are.
    if (value > 0 && value < period) return value;
    const float wrapped = value - std::floor(value / period) * period;
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

/// The shortest turn between two angles, in [-180, 180) degrees.
inline float ShortestTurn(float fromDegrees, float toDegrees) {
    return Wrap(toDegrees - fromDegrees + 180, 360) - 180;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 vector) {
    return std::sqrt(Dot(vector, vector));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : Vec2{0, 0};
}

/// The cosine and the sine of an angle, for turning many vectors by it.
inline Vec2 TurnOf(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// Turned anticlockwise by the angle of `TurnOf`.
inline Vec2 Rotated(Vec2 vector, Vec2 turn) {
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    return Rotated(vector, TurnOf(degrees));
}

inline bool NearlyEqual(Vec2 a, Vec2 b) {
    constexpr float kSquaredTolerance = 1e-10f;
    return Dot(a - b, a - b) < kSquaredTolerance;
}

}  // namespace Pelmar
