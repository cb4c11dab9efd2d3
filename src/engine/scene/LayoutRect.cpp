/*
 * Turns anchors, pivot, anchored position and size delta into a local position and an actual size.
 * Most setters change those fields and then call `Apply`, which recomputes both from the parent's
 * rectangle, passes the change down to child rectangles and finally tells the object's components
 * about a new size.
 */
#include "engine/scene/LayoutRect.hpp"

#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Apply();
}

void LayoutRect::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Apply(true);
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Apply();
}

void LayoutRect::SetLocalPosition(Vec2 position) {
    // Worked back from the position, so that the next `Apply` arrives at the same place.
    anchoredPosition_ = position - AnchorPoint();
    Transform::SetLocalPosition(position);
}

void LayoutRect::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Apply();
}

void LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // The pivot lies its own fraction of the way between the corners: offsets 10 and -20 give a
    // delta of -30 and, with a pivot of 0.5, a position of -5.
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Apply();
}

void LayoutRect::SetSize(Vec2 size) {
    // In a parent 300 wide with anchors at 0 and 1, a width of 200 becomes a delta of -100.
    SetSizeDelta(size - AnchorSpan());
}

void LayoutRect::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y});
}

void LayoutRect::SetHeight(float height) {
    SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y});
}

void LayoutRect::Pin(Vec2 point, Vec2 anchoredPosition, Vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = point;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
    Apply(true);
}

void LayoutRect::Stretch(const Insets& margins) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

std::array<Vec2, 4> LayoutRect::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {ToWorld(min), ToWorld({min.x, max.y}), ToWorld(max), ToWorld({max.x, min.y})};
}

void LayoutRect::OnReparented(Keep keep) {
    // The new parent may give the anchors another span, so the delta absorbs the difference and
    // the size holds.
    if (keep == Keep::World) sizeDelta_ = size_ - AnchorSpan();
    Apply();
}

Rect LayoutRect::ParentArea() const {
    const LayoutRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 LayoutRect::AnchorPoint() const {
    const Rect area = ParentArea();
    return area.Min() + area.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void LayoutRect::Apply(bool pivotMoved) {
    // The base version, because this class's override would rewrite the anchored position.
    Transform::SetLocalPosition(AnchorPoint() + anchoredPosition_);
    const Vec2 size = AnchorSpan() + sizeDelta_;
    const bool resized = std::exchange(size_, size) != size;
    // Children measure from this rectangle's pivot, so a moved pivot shifts them even at the same
    // size.
    if (!resized && !pivotMoved) return;

    // By index: a resize hook may add children and components.
    for (std::size_t index = 0; index < Children().size(); ++index) {
        if (LayoutRect* child = Children()[index]->AsLayoutRect()) child->Apply();
    }
    if (!resized) return;
    const auto& components = Owner().Components();
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.created_ && !component.destroyed_) Log::Protect([&] { component.OnRectResized(); });
    }
}

}  // namespace Pelmar::Engine
