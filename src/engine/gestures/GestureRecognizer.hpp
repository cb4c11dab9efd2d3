#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

enum class GestureState {
    Possible,   ///< at rest, or still watching its fingers
    Began,      ///< recognised
    Executing,  ///< moved again since it began
    Ended,      ///< its fingers lifted; a tap goes straight here
    Failed,     ///< the fingers did something else, or the gesture was interrupted
};

/// Recognisers measure their thresholds in units of this many points: half an inch on a phone.
inline constexpr float kPointsPerGestureUnit = 80;

/// A finger as the recognisers see it.
struct GestureTouch {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< its latest move
};

/// Watches fingers for one kind of gesture, once added to the `GestureSystem`, which it leaves when it is destroyed.
/// Positions and distances are in screen pixels, y up. A listener may reset, disable or destroy any recogniser.
class GestureRecognizer : public Object {
public:
    /// Raised on each change of state, and for each further move while `Executing`.
    Event<> StateUpdated;

    GestureState State() const { return state_; }
    /// Between `Began` and its end.
    bool IsActive() const { return state_ == GestureState::Began || state_ == GestureState::Executing; }

    /// The middle of the tracked fingers.
    Vec2 Focus() const { return focus_; }
    /// How far the fingers moved in this update. A finger that joins or leaves shifts the focus but is no move.
    Vec2 Delta() const { return delta_; }
    /// How far the fingers have moved since the first one went down.
    Vec2 Distance() const { return distance_; }
    /// Pixels a second over the last tenth of a second, so zero after a pause; zero also when `Failed`.
    Vec2 Velocity() const;
    /// The fingers tracked. At `Ended`, the one that just lifted still counts.
    int TouchCount() const { return static_cast<int>(Tracked().size()); }

    /// It needs `minimum` fingers, and tracks the oldest `maximum`.
    void SetTouchRange(int minimum, int maximum);
    /// The movement that starts a pan or a pinch, and that spoils a tap or a long press.
    void SetThresholdUnits(float units) { thresholdUnits_ = units; }
    /// Otherwise whichever of the two is recognised first makes the other fail.
    void AllowSimultaneousExecution(GestureRecognizer& other);

    bool Enabled() const { return enabled_; }
    /// Switching off resets.
    void SetEnabled(bool enabled);
    /// Ignores the fingers that are down now. A gesture under way reports `Failed`.
    void Reset();

protected:
    GestureRecognizer(int minimumTouches, int maximumTouches)
        : minimumTouches_(minimumTouches), maximumTouches_(maximumTouches) {}

    /// The hooks run only while there are enough fingers and the gesture has not failed.
    /// A finger has joined or left.
    virtual void OnFingersChanged() {}
    virtual void OnMoved() = 0;
    /// Once a frame.
    virtual void OnHeld() {}
    /// The last finger that the gesture needs is lifting.
    virtual void OnLifted();

    /// Reports a state; `Began` and `Ended` turn into `Failed` when a rival is under way. The recogniser may be gone
    /// afterwards: touch it again only if the result is true, which means that it still is in that state.
    bool Enter(GestureState state);
    /// Reports `Began` unless the gesture is under way, then `Executing`.
    void Execute();

    std::span<const GestureTouch> Tracked() const;
    bool HasTooManyFingers() const { return std::ssize(touches_) > maximumTouches_; }
    float ThresholdPixels() const;
    bool HasPassedThreshold() const { return Length(distance_) > ThresholdPixels(); }
    double SecondsHeld() const;

    Vec2 focus_{0, 0};
    Vec2 delta_{0, 0};

private:
    friend class GestureSystem;

    struct Sample {
        double time;
        Vec2 distance;
    };

    void Press(const GestureTouch& touch);
    void Move(std::span<const GestureTouch> moved);
    void Lift(int id, bool canceled);
    void Hold();

    bool IsWatching() const { return state_ != GestureState::Failed && std::ssize(touches_) >= minimumTouches_; }
    bool MayRunWith(const GestureRecognizer& other) const;
    Vec2 Mean(Vec2 GestureTouch::*field) const;

    int minimumTouches_;
    int maximumTouches_;
    float thresholdUnits_ = 0.125f;
    bool enabled_ = true;
    GestureState state_ = GestureState::Possible;
    std::vector<ObjectId> companions_;
    std::vector<GestureTouch> touches_;
    Vec2 distance_{0, 0};
    double pressTime_ = 0;
    std::deque<Sample> trail_;
};

}  // namespace Pelmar::Engine
