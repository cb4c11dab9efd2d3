#pragma once

#include "engine/interface/controls/Selectable.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

/// A handle that slides along its parent rectangle. The value is 0 at the left or the bottom, and 1 at the other end.
class Scrollbar final : public Selectable, public IDragListener {
public:
    enum class Direction { Horizontal, Vertical };

    explicit Scrollbar(Direction direction = Direction::Horizontal) : axis_(static_cast<int>(direction)) {}

    Event<float> OnValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The share of the track that the handle covers.
    float Size() const { return size_; }
    void SetSize(float size);

    /// The scrollbar moves this rectangle's anchors.
    void SetHandleRect(LayoutRect* rect);

    /// A press beside the handle brings its middle there.
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// Where the pointer is along the track, from 0 to 1.
    float TrackPosition(const PointerEvent& event) const;
    float HandleStart() const { return value_ * (1 - size_); }
    void PlaceHandle();

    int axis_;
    LayoutRect* handleRect_ = nullptr;
    float value_ = 0;
    float size_ = 0.2f;
    /// From the handle's start to where it is held.
    float grip_ = 0;
};

}  // namespace Pelmar::Engine
