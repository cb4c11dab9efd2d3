/*
 * Adds up the movement of a drag and reports its direction to the listener once the squared length
 * passes the limit, then stays silent until the drag ends.
 */
#include "ui/buttons/DirectionalSwipeDetector.hpp"

namespace Pelmar::UI {

void DirectionalSwipeDetector::TriggerSwipe() {
    if (!Listener) return;
    if (std::abs(swipeDelta_.y) > std::abs(swipeDelta_.x)) {
        Listener->OnSwipeDetected(swipeDelta_.y > 0 ? Direction::Top : Direction::Bottom);
    } else {
        Listener->OnSwipeDetected(swipeDelta_.x > 0 ? Direction::Right : Direction::Left);
    }
}

void DirectionalSwipeDetector::OnDrag(const Engine::PointerEvent& event) {
    swipeDelta_ += event.delta;
    // Comparing squares saves a root. The default 2500 stands for 50 pixels: (30, 40) gives
    // exactly 2500 and is not enough, while (30, 41) gives 2581 and reports Top.
    if (swipeDetectedDuringCurrentGesture_ || Dot(swipeDelta_, swipeDelta_) <= SwipeDetectionSqrLimit) return;
    swipeDetectedDuringCurrentGesture_ = true;
    TriggerSwipe();
}

void DirectionalSwipeDetector::OnEndDrag(const Engine::PointerEvent& /*event*/) {
    swipeDelta_ = {0, 0};
    swipeDetectedDuringCurrentGesture_ = false;
}

}  // namespace Pelmar::UI
