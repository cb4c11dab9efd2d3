/*
 * Works out a mask's upright world rectangle and corner radius afresh on each call, and tests
 * points against them.
 */
#include "engine/interface/canvas/RectMask.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

Rect RectMask::WorldRect() const {
    // Padding wider than the rectangle would give a negative size; it becomes an empty one
    // instead.
    Rect local = padding_.Shrink(GetLayoutRect().LocalRect());
    local.width = std::max(local.width, 0.f);
    local.height = std::max(local.height, 0.f);
    return GetTransform().LocalToWorld().MapBounds(local);
}

float RectMask::WorldCornerRadius() const {
    if (cornerRadius_ <= 0) return 0;
    const Rect rect = WorldRect();
    return std::min({cornerRadius_ * std::abs(GetTransform().WorldScale().x), rect.width / 2, rect.height / 2});
}

bool RectMask::Contains(Vec2 worldPoint) const {
    const Rect rect = WorldRect();
    const float radius = WorldCornerRadius();
    const Vec2 offset = worldPoint - rect.Center();
    // How far the point reaches into a corner's square, measured from the centre of its arc. In a
    // 100 by 60 mask with radius 10, an offset of (49, 29) gives (9, 9), whose length 12.7 is
    // outside.
    const Vec2 intoCorner{std::max(std::abs(offset.x) - rect.width / 2 + radius, 0.f),
                          std::max(std::abs(offset.y) - rect.height / 2 + radius, 0.f)};
    return rect.Contains(worldPoint) && (radius == 0 || Length(intoCorner) <= radius);
}

}  // namespace Pelmar::Engine
