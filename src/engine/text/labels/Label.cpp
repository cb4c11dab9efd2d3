/*
 * Places the text in its layout rectangle; drawing and link lookup share one transform, so a
 * scrolled link is found where it is drawn.
 */
#include "engine/text/labels/Label.hpp"

#include "engine/scene/LayoutRect.hpp"
#include "engine/text/layout/TextLayout.hpp"

namespace Pelmar::Engine {

Vec2 Label::BoxSize() const {
    return GetLayoutRect().Size();
}

Affine Label::LayoutToWorld() const {
    const LayoutRect& rect = GetLayoutRect();
    // The layout measures from the box's corner, which need not be the rectangle's own origin.
    return rect.LocalToWorld() * Affine{.origin = rect.LocalRect().Min() + scroll_};
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
    return Layout().LinkAt(LayoutToWorld().Inverse().MapPoint(worldPoint));
}

void Label::OnDraw(DrawContext& context, Color color) {
    DrawText(context, LayoutToWorld(), color);
}

}  // namespace Pelmar::Engine
