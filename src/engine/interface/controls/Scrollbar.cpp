/*
 * Converts between a pointer's place on the track, the value and the handle's anchors. A press
 * records the grip, which later drags subtract, so the handle does not jump under the finger.
 */
#include "engine/interface/controls/Scrollbar.hpp"

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

void Scrollbar::SetValue(float value) {
    const float former = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so pushing on past an end raises nothing.
    if (value_ != former) OnValueChanged.Raise(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    PlaceHandle();
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    PlaceHandle();
}

void Scrollbar::SetHandleRect(LayoutRect* rect) {
    handleRect_ = rect;
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    grip_ = TrackPosition(event) - HandleStart();
    // A press on the handle keeps its grip; one beside it takes the middle and moves the handle at
    // once.
    if (grip_ >= 0 && grip_ <= size_) return;
    grip_ = size_ / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle's start travels over `1 - size_`. With size 0.2 and grip 0.1, a pointer at 0.9
    // gives 0.8 / 0.8 = 1. A handle that fills the track has no travel, and the check avoids
    // dividing by zero.
    if (IsInteractable() && size_ < 1) SetValue((TrackPosition(event) - grip_) / (1 - size_));
}

float Scrollbar::TrackPosition(const PointerEvent& event) const {
    const LayoutRect& track = handleRect_ && handleRect_->ParentRect() ? *handleRect_->ParentRect() : GetLayoutRect();
    const Rect area = track.LocalRect();
    return InverseLerp(area.Min()[axis_], area.Max()[axis_], event.PositionIn(track)[axis_]);
}

void Scrollbar::PlaceHandle() {
    if (!handleRect_) return;
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    min[axis_] = HandleStart();
    max[axis_] = HandleStart() + size_;
    handleRect_->SetAnchors(min, max);
}

}  // namespace Pelmar::Engine
