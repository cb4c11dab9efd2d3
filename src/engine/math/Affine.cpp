#include "engine/math/Affine.hpp"

namespace Pelmar::Engine {

Affine Affine::Placement(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Rotated({1, 0}, degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::MapBounds(const Rect& rect) const {
    const Vec2 size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::FromCenter(MapPoint(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    inverse.origin = -inverse.MapVector(origin);
    return inverse;
}

}  // namespace Pelmar::Engine
