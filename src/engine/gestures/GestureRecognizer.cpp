/*
 * Turns finger events into a gesture's state. `Press`, `Move` and `Lift` keep `touches_`, focus
 * and distance up to date, `Hold` records the samples for `Velocity`, and each calls a hook only
 * while enough fingers are down and the gesture has not failed. Hooks change state through
 * `Enter`, whose listeners may destroy the recogniser, so a method makes such a call last or
 * checks afterwards that the object is still there.
 */
#include "engine/gestures/GestureRecognizer.hpp"

#include <algorithm>

#include "engine/gestures/GestureSystem.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

Vec2 GestureRecognizer::Velocity() const {
    if (state_ == GestureState::Failed || trail_.empty()) return {0, 0};
    const auto seconds = static_cast<float>(Time::RealNow() - trail_.front().time);
    // An oldest sample from 0.08 s ago at (10, 0) and a distance now of (50, 0) give 500 pixels a
    // second. No time passed gives zero instead of a division by zero.
    return seconds > 0 ? (distance_ - trail_.front().distance) / seconds : Vec2{0, 0};
}

void GestureRecognizer::SetTouchRange(int minimum, int maximum) {
    // Out-of-order limits are raised, not rejected: (0, -1) becomes 1 to 1, and (3, 2) becomes 3
    // to 3.
    minimumTouches_ = std::max(minimum, 1);
    maximumTouches_ = std::max(maximum, minimumTouches_);
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    // Entered on both sides, because `MayRunWith` looks only in its own list.
    companions_.push_back(other.Id());
    other.companions_.push_back(Id());
}

void GestureRecognizer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) Reset();
}

void GestureRecognizer::Reset() {
    // A false result means that a listener destroyed the recogniser or already reset it, so
    // nothing is left to do here.
    if (IsActive() && !Enter(GestureState::Failed)) return;
    touches_.clear();
    state_ = GestureState::Possible;
}

void GestureRecognizer::OnLifted() {
    Enter(IsActive() ? GestureState::Ended : GestureState::Failed);
}

bool GestureRecognizer::Enter(GestureState state) {
    // Rivals matter only on leaving `Possible`; a gesture under way has made its claim already.
    const bool claimsFingers = state_ == GestureState::Possible && state != GestureState::Failed;
    const bool allowed = !claimsFingers || GestureSystem::Current().Claim(*this);
    state_ = allowed ? state : GestureState::Failed;

    const ObjectId self = Id();
    Log::Protect([&] { StateUpdated.Raise(); });
    // `IsAlive` must come first: `state_` may be read only if the object survived its listeners.
    return self.IsAlive() && state_ == state;
}

void GestureRecognizer::Execute() {
    if (IsActive() || Enter(GestureState::Began)) Enter(GestureState::Executing);
}

std::span<const GestureTouch> GestureRecognizer::Tracked() const {
    return std::span(touches_).first(std::min<std::size_t>(touches_.size(), maximumTouches_));
}

float GestureRecognizer::ThresholdPixels() const {
    return thresholdUnits_ * kPointsPerGestureUnit * Screen::Scale();
}

double GestureRecognizer::SecondsHeld() const {
    return Time::RealNow() - pressTime_;
}

void GestureRecognizer::Press(const GestureTouch& touch) {
    if (!enabled_) return;
    if (touches_.empty()) {
        distance_ = {0, 0};
        pressTime_ = Time::RealNow();
        trail_ = {{pressTime_, distance_}};
    }
    touches_.push_back(touch);
    focus_ = Mean(&GestureTouch::position);
    delta_ = {0, 0};
    if (IsWatching()) OnFingersChanged();
}

void GestureRecognizer::Move(std::span<const GestureTouch> moved) {
    for (GestureTouch& touch : touches_) {
        const auto update = std::ranges::find(moved, touch.id, &GestureTouch::id);
        // A finger absent from the update keeps its place but loses its old delta, so it counts as
        // still.
        touch = update == moved.end() ? GestureTouch{touch.id, touch.position} : *update;
    }
    if (std::ranges::all_of(Tracked(), [](const GestureTouch& touch) { return touch.delta == Vec2{0, 0}; })) return;
    focus_ = Mean(&GestureTouch::position);
    // One of two fingers moving 10 pixels gives a mean of 5; opposite moves cancel out, so an even
    // pinch adds no distance.
    delta_ = Mean(&GestureTouch::delta);
    distance_ += delta_;
    if (IsWatching()) OnMoved();
}

void GestureRecognizer::Lift(int id, bool canceled) {
    if (std::ranges::find(touches_, id, &GestureTouch::id) == touches_.end()) return;
    delta_ = {0, 0};
    if (IsWatching() && std::ssize(touches_) == minimumTouches_) {
        const ObjectId self = Id();
        if (canceled) {
            Enter(GestureState::Failed);
        } else {
            OnLifted();
        }
        if (!self.IsAlive()) return;
    }

    std::erase_if(touches_, [id](const GestureTouch& touch) { return touch.id == id; });
    // This also ends `Failed`. A tap spoilt by a second finger stays failed after the first lift,
    // as one finger still meets its minimum of one.
    if (std::ssize(touches_) < minimumTouches_) state_ = GestureState::Possible;
    // The focus follows at the next move, so that fingers which lift together end the gesture between them.
    if (IsWatching()) OnFingersChanged();
}

void GestureRecognizer::Hold() {
    constexpr double kVelocitySeconds = 0.1;
    if (touches_.empty()) return;
    const double now = Time::RealNow();
    // Added before the trimming, which therefore stops at this sample at the latest and leaves the
    // trail filled.
    trail_.push_back({now, distance_});
    while (now - trail_.front().time >= kVelocitySeconds) trail_.pop_front();
    if (IsWatching()) OnHeld();
}

bool GestureRecognizer::MayRunWith(const GestureRecognizer& other) const {
    // A recogniser is its own companion, so `Claim` passes over the winner.
    return &other == this || std::ranges::find(companions_, other.Id()) != companions_.end();
}

Vec2 GestureRecognizer::Mean(Vec2 GestureTouch::*field) const {
    Vec2 sum{0, 0};
    for (const GestureTouch& touch : Tracked()) sum += touch.*field;
    // Needs a tracked finger: `Press` adds one first, and `Move` returns early when there are
    // none.
    return sum / static_cast<float>(TouchCount());
}

}  // namespace Pelmar::Engine
