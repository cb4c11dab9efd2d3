/*
 * Keeps a value within its limits and shows it through the fill's anchors. Drags and changes of
 * limits or fill rectangle all pass through `SetValue`, which clamps, redraws and notifies.
 */
#include "engine/interface/controls/Slider.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/LayoutRect.hpp"

namespace Pelmar::Engine {

void Slider::SetValue(float value) {
    // If the limits cross while they are set one after the other, the minimum wins: 5 and 1 give
    // 5.
    const float former = std::exchange(value_, std::max(minValue_, std::min(value, maxValue_)));
    // Done even for an unchanged value, since its share changes with the limits.
    if (fillRect_) fillRect_->SetAnchors({0, 0}, {NormalizedValue(), 1});
    if (value_ != former) OnValueChanged.Raise(value_);
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    SetValue(value_);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    SetValue(value_);
}

void Slider::SetFillRect(LayoutRect* rect) {
    fillRect_ = rect;
    SetValue(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const LayoutRect& track = fillRect_ && fillRect_->ParentRect() ? *fillRect_->ParentRect() : GetLayoutRect();
    const Rect area = track.LocalRect();
    SetValue(Lerp(minValue_, maxValue_, InverseLerp(area.x, area.Max().x, event.PositionIn(track).x)));
}

}  // namespace Pelmar::Engine
