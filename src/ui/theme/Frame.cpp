/*
 * Turns short descriptions of a place in a parent into anchors, pivot, position and size delta,
 * which `ApplyTo` writes to a rectangle.
 */
#include "ui/theme/Frame.hpp"

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::UI {

Frame Frame::At(Vec2 anchor, Vec2 size, Vec2 offset) {
    return {anchor, anchor, anchor, offset, size};
}

Frame Frame::Fill(const Insets& margins) {
    // Shrinking an empty rectangle leaves just the margins' effect: 10 on the left alone gives a
    // width of -10 and a centre at 5, relative to the stretched anchors.
    const Rect inside = margins.Shrink({});
    return {Anchor::kBottomLeft, Anchor::kTopRight, Anchor::kCenter, inside.Center(), inside.Size()};
}

Frame Frame::Between(Vec2 min, Vec2 max) {
    return {min, max, Anchor::kCenter, {0, 0}, {0, 0}};
}

Frame Frame::TopBand(float height, float distance, float sideMargin) {
    // The anchors span the parent's width, so a side margin of 16 becomes a size delta of -32.
    return {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop, {0, -distance}, {-2 * sideMargin, height}};
}

Frame Frame::BottomBand(float height, float distance, float sideMargin) {
    return {Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kBottom, {0, distance}, {-2 * sideMargin, height}};
}

void Frame::ApplyTo(Engine::LayoutRect& rect) const {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
}

}  // namespace Pelmar::UI
