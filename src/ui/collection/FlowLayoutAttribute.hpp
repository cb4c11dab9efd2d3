#pragma once

#include "engine/math/Rect.hpp"
#include "ui/collection/IndexPath.hpp"

namespace Pelmar::UI {

/// Where one item stands. Two attributes are equal when they are of the same item.
struct FlowLayoutAttribute {
    FlowLayoutAttribute() = default;
    FlowLayoutAttribute(IndexPath path, Vec2 anchoredPosition, Vec2 itemSize)
        : indexPath(path), position(anchoredPosition), size(itemSize), rect{position.x, -position.y, size.x, size.y} {}

    bool operator==(const FlowLayoutAttribute& other) const { return indexPath == other.indexPath; }

    IndexPath indexPath;
    /// From the content's top-left corner to the item's, with y upwards.
    Vec2 position{0, 0};
    Vec2 size{0, 0};
    /// In layout coordinates: from the content's top-left corner, with y downwards.
    Rect rect;
};

}  // namespace Pelmar::UI
