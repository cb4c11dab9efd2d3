#pragma once

#include "engine/scene/LayoutRect.hpp"

/// World rectangles, from which and to which the transitions between a cell and a popup fly.
namespace Pelmar::Vorlin::RectExtensions {

inline Rect GetWorldRect(const Engine::LayoutRect& layoutRect) {
    const Vec2 corner = layoutRect.WorldCorners().front();
    const Vec2 size = layoutRect.Size() * layoutRect.WorldScale();
    return {corner.x, corner.y, size.x, size.y};
}

/// The pivot goes to the rectangle's centre, so it should be in the middle.
inline void SetRect(Engine::LayoutRect& layoutRect, const Rect& rect) {
    layoutRect.SetSize(rect.Size());
    layoutRect.SetPosition(rect.Center());
}

}  // namespace Pelmar::Vorlin::RectExtensions
