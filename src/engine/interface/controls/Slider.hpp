#pragma once

#include "engine/interface/controls/Selectable.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

/// A value between two limits, shown as a bar that fills from the left. While interactable, it follows the finger.
class Slider final : public Selectable, public IDragListener {
public:
    Event<float> OnValueChanged;

    /// Always within the limits, which are 0 and 1 at first.
    float Value() const { return value_; }
    void SetValue(float value);
    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    float NormalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }

    /// The slider moves this rectangle's anchors, so that it covers the filled share of its parent.
    LayoutRect* FillRect() const { return fillRect_; }
    void SetFillRect(LayoutRect* rect);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    LayoutRect* fillRect_ = nullptr;
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
};

}  // namespace Pelmar::Engine
