#pragma once

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::UI {

/// Reports the direction of a drag over its rectangle, once, as soon as the drag has gone far enough.
class DirectionalSwipeDetector : public Engine::Component, public Engine::IDragListener {
public:
    enum class Direction { Top, Bottom, Right, Left };

    class IListener {
    public:
        virtual ~IListener() = default;
        virtual void OnSwipeDetected(Direction direction) = 0;
    };

    Handle<IListener> Listener;
    /// The square of the distance, in screen pixels, that a drag must exceed.
    float SwipeDetectionSqrLimit = 2500;

    /// Reports the direction of the movement so far; an exact diagonal counts as horizontal.
    void TriggerSwipe();

    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    Vec2 swipeDelta_{0, 0};
    bool swipeDetectedDuringCurrentGesture_ = false;
};

}  // namespace Pelmar::UI
