/*
 * Builds two-key curves and evaluates a curve by finding the keys around a time and joining them
 * with a cubic that meets their values and slopes.
 */
#include "engine/math/Curve.hpp"

#include <algorithm>

namespace Pelmar::Engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The slopes stay at 0, which makes the curve flat at both ends.
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Finds the first key strictly later than `time`, so `span` below is above zero and the last
    // of several keys at one time wins.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    // Halfway between equal slopes the two parts cancel, which keeps a linear curve straight.
    const float slopes = t * (1 - t) * ((1 - t) * from.outSlope - t * next->inSlope);
    return from.value + (next->value - from.value) * blend + slopes * span;
}

}  // namespace Pelmar::Engine
