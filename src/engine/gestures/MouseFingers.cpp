#include "engine/gestures/MouseFingers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/rendering/Screen.hpp"

namespace Pelmar::Engine {
namespace {

// Far apart, so that a pinch's threshold is a small part of a notch and a long roll inwards does not close the gap.
constexpr float kFingerReachPoints = 2000;
constexpr float kWidestSpread = 7;  // some twenty notches
constexpr float kSpreadPerNotch = 0.36f;
constexpr float kDegreesPerNotch = 20;
// More in one frame could be taken for a turn the other way.
constexpr float kLargestTurnPerFrame = 90;
constexpr float kEaseSeconds = 0.05f;
constexpr float kLingerSeconds = 0.35f;

}  // namespace

MouseFingers::Pair MouseFingers::Touches() const {
    const Vec2 reach = Rotated({kFingerReachPoints * Screen::Scale() * std::exp(spread_), 0}, degrees_);
    return {{{kIds[0], center_ - reach}, {kIds[1], center_ + reach}}};
}

void MouseFingers::Pinch(float notches) {
    targetSpread_ = std::clamp(targetSpread_ + notches * kSpreadPerNotch, -kWidestSpread, kWidestSpread);
    lingerSeconds_ = kLingerSeconds;
}

void MouseFingers::Turn(float notches) {
    targetDegrees_ += notches * kDegreesPerNotch;
    lingerSeconds_ = kLingerSeconds;
}

MouseFingers::Pair MouseFingers::Follow(Vec2 pointer, bool dragging) {
    const Vec2 delta = dragging ? pointer - center_ : Vec2{0, 0};
    center_ = pointer;
    Pair pair = Touches();
    for (GestureTouch& touch : pair) touch.delta = delta;
    return pair;
}

std::optional<MouseFingers::Pair> MouseFingers::Ease(float seconds) {
    if (IsIdle()) return std::nullopt;
    lingerSeconds_ -= seconds;

    const Pair before = Touches();
    const float share = 1 - std::exp(-seconds / kEaseSeconds);
    spread_ = Lerp(spread_, targetSpread_, share);
    degrees_ += std::clamp((targetDegrees_ - degrees_) * share, -kLargestTurnPerFrame, kLargestTurnPerFrame);

    Pair pair = Touches();
    pair[0].delta = pair[0].position - before[0].position;
    pair[1].delta = -pair[0].delta;
    return pair;
}

}  // namespace Pelmar::Engine
