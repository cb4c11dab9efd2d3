#pragma once

#include <array>
#include <optional>

#include "engine/gestures/GestureRecognizer.hpp"

namespace Pelmar::Engine {

/// Two imaginary fingers on either side of the mouse pointer. The wheel spreads or turns them, easing each notch over a
/// few frames, and a right or middle drag carries them. They linger between notches, so that a roll is one pinch.
class MouseFingers {
public:
    using Pair = std::array<GestureTouch, 2>;
    static constexpr std::array<int, 2> kIds{-10, -11};

    explicit MouseFingers(Vec2 center) : center_(center) {}

    Pair Touches() const;

    void Pinch(float notches);
    void Turn(float notches);
    /// Follows the pointer; this is a move of the fingers only when `dragging`.
    Pair Follow(Vec2 pointer, bool dragging);
    /// Lets time pass. None when the fingers are at rest.
    std::optional<Pair> Ease(float seconds);
    /// True when the wheel has been still for long enough to let go.
    bool IsIdle() const { return lingerSeconds_ <= 0; }

private:
    Vec2 center_;
    float spread_ = 0;  // natural logarithm of the span over the first span
    float targetSpread_ = 0;
    float degrees_ = 0;
    float targetDegrees_ = 0;
    float lingerSeconds_ = 0;
};

}  // namespace Pelmar::Engine
