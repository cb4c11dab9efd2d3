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

/// Turned anticlockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

inline bool NearlyEqual(Vec2 a, Vec2 b) {
    constexpr float kSquaredTolerance = 1e-10f;
    return Dot(a - b, a - b) < kSquaredTolerance;
}

}  // namespace Pelmar
