#pragma once

#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {
class LayoutRect;
}

namespace Pelmar::UI {

/// Points of a rectangle, as fractions of its size.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Where a part of a template lies in its parent.
struct Frame {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 position;
    Vec2 sizeDelta;

    /// Both anchors and the pivot on `anchor`, as the layout operations expect.
    static Frame At(Vec2 anchor, Vec2 size = {100, 100}, Vec2 offset = {0, 0});
    static Frame Fill(const Insets& margins = {});
    /// Between two points of the parent, given as fractions of its size.
    static Frame Between(Vec2 min, Vec2 max);
    /// The parent's width less `sideMargin` on each side, `distance` from its top or bottom edge.
    static Frame TopBand(float height, float distance = 0, float sideMargin = 0);
    static Frame BottomBand(float height, float distance = 0, float sideMargin = 0);

    void ApplyTo(Engine::LayoutRect& rect) const;
};

}  // namespace Pelmar::UI
