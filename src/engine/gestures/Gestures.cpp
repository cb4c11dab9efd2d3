/*
 * Each recogniser compares its fingers with a threshold and reports through `Enter` or `Execute`.
 * Those calls come last in a hook, or are checked, because a listener may destroy the recogniser.
 * Scale and rotate measure from the oldest tracked finger to the newest, and start afresh when
 * fingers change.
 */
#include "engine/gestures/Gestures.hpp"

#include <algorithm>
#include <cmath>

namespace Pelmar::Engine {

void TapGesture::OnFingersChanged() {
    if (HasTooManyFingers()) Enter(GestureState::Failed);
}

void TapGesture::OnMoved() {
    if (HasPassedThreshold()) Enter(GestureState::Failed);
}

void LongPressGesture::OnFingersChanged() {
    if (HasTooManyFingers()) Enter(GestureState::Failed);
}

void LongPressGesture::OnMoved() {
    if (IsActive()) {
        Enter(GestureState::Executing);
    } else if (HasPassedThreshold()) {
        Enter(GestureState::Failed);
    }
}

void LongPressGesture::OnHeld() {
    // Without the first test, `Began` would be reported again each frame.
    if (!IsActive() && SecondsHeld() >= kSeconds) Enter(GestureState::Began);
}

void PanGesture::OnMoved() {
    if (!IsActive()) {
        if (!HasPassedThreshold()) return;
        // Down at x = 100 and now at 130, `Began` shows focus 100 and no delta, then `Executing`
        // shows 130 and 30.
        const Vec2 focus = focus_;
        focus_ -= Distance();
        delta_ = {0, 0};
        if (!Enter(GestureState::Began)) return;
        focus_ = focus;
        delta_ = Distance();
    }
    Enter(GestureState::Executing);
}

void ScaleGesture::OnFingersChanged() {
    span_ = Span();
    multiplier_ = 1;
}

void ScaleGesture::OnMoved() {
    const float span = Span();
    if (!IsActive()) {
        if (std::abs(span - span_) <= ThresholdPixels()) return;
        // Counting from the threshold keeps the picture from jumping.
        span_ += std::copysign(ThresholdPixels(), span - span_);
    }
    // From 100 to 130 pixels with a threshold of 20, `span_` is now 120, giving about 1.08.
    multiplier_ = span / span_;
    span_ = span;
    Execute();
}

float ScaleGesture::Span() const {
    constexpr float kSmallestSpan = 1;  // pixels; fingers may coincide
    return std::max(Length(Tracked().back().position - Tracked().front().position), kSmallestSpan);
}

void RotateGesture::OnFingersChanged() {
    bearing_ = Bearing();
    turn_ = 0;
}

void RotateGesture::OnMoved() {
    float turn = ShortestTurn(bearing_, Bearing());
    if (!IsActive()) {
        // `bearing_` stays put until then, so slow turns add up; a first turn of 10 degrees
        // reports 6.
        if (std::abs(turn) <= kThresholdDegrees) return;
        turn -= std::copysign(kThresholdDegrees, turn);
    }
    turn_ = turn;
    bearing_ = Bearing();
    Execute();
}

float RotateGesture::Bearing() const {
    const Vec2 line = Tracked().back().position - Tracked().front().position;
    return std::atan2(line.y, line.x) * kDegreesPerRadian;
}

}  // namespace Pelmar::Engine
