/*
 * Turns frame time into loops, eased progress and callbacks. `Advance` and `Complete` both lead to
 * `Drive`, which marks the movement with a new `revision_` and calls `Seek`; that runs the start
 * callback, shows the state, then runs update and complete. A callback can end or restart the
 * tween in the midst of this, so the `Pass` is checked on the way, and a changed revision stops
 * the older movement. Ending only sets `ended_`, while a lost link makes the node inactive without
 * any call.
 */
#include "engine/tweens/TweenNode.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/runtime/Log.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

/// Frame times that add up to a duration must reach it in spite of rounding.
constexpr double kEndToleranceSeconds = 1e-5;

bool IsSwitchedOff(const Handle<SceneObject>& object) {
    return object && !object->ActiveInHierarchy();
}

}  // namespace

TweenNode::TweenNode(const Object& target, float duration)
    : duration_(duration > 0 ? duration : 0), firstLink_(target.Id()) {}

void TweenNode::Link(const Object& owner) {
    if (owner.Id() != firstLink_) moreLinks_.push_back(owner.Id());
}

bool TweenNode::LinksStand() const {
    return firstLink_.IsAlive() && std::ranges::all_of(moreLinks_, &ObjectId::IsAlive);
}

bool TweenNode::IsActive() const {
    return !ended_ && LinksStand();
}

bool TweenNode::IsPlaying() const {
    return IsActive() && !completed_ && !IsSwitchedOff(pausedWhileInactive);
}

double TweenNode::TotalDuration() const {
    // Infinity keeps `time >= TotalDuration()` false, so an endless tween doesn't reach its end by
    // itself, even at zero duration.
    return loops == kEndlessLoops ? std::numeric_limits<double>::infinity() : duration_ * loops;
}

void TweenNode::Advance(float gameSeconds, float realSeconds) {
    if (IsSwitchedOff(killedWhileInactive)) Kill();
    if (!IsPlaying()) return;

    double seconds = (usesRealTime ? realSeconds : gameSeconds) * timeScale;
    if (waited_ < delay) {
        waited_ += seconds;
        if (waited_ < delay) return;
        // What overshoots the delay goes into the motion: with a delay of 0.5 and 0.48 waited, a
        // frame of 0.05 leaves 0.03.
        seconds = waited_ - delay;
    }
    const double time = time_ + seconds;
    Drive(time + kEndToleranceSeconds >= TotalDuration() ? TotalDuration() : time, TweenCallbacks::All);
}

void TweenNode::Complete(TweenCallbacks callbacks) {
    if (nested_ || completed_ || completing_ || !IsActive()) return;
    // At 2.3 s with loops of 1 s this gives 3, counting the loop under way. The node keeps that
    // finite count afterwards.
    if (loops == kEndlessLoops) loops = duration_ > 0 ? static_cast<int>(time_ / duration_) + 1 : 1;
    completing_ = true;
    Drive(TotalDuration(), callbacks);
}

void TweenNode::Restart(float newDelay) {
    if (nested_ || !IsActive()) return;
    delay = newDelay;
    waited_ = 0;
    completing_ = false;
    // The new revision interrupts a pass that is still on the stack, which could otherwise go on
    // with the restarted tween.
    Reset({*this, ++revision_, TweenCallbacks::None});
}

void TweenNode::Kill() {
    if (!nested_) End();
}

void TweenNode::End() {
    // Marked first, so that a `Kill` from within `onKill` finds nothing left to do.
    if (std::exchange(ended_, true) || !LinksStand()) return;
    EndSteps();
    if (onKill && LinksStand()) Log::Protect(std::exchange(onKill, {}));
}

void TweenNode::Drive(double time, TweenCallbacks callbacks) {
    const Pass pass{*this, ++revision_, callbacks};
    try {
        Seek(time, pass);
    } catch (const std::exception& exception) {
        // Only a motion throws this far, and it would do so again on every frame.
        Log::Error("{}", exception.what());
        End();
    }
    if (completed_ && !keptAfterCompletion && !pass.Interrupted()) End();
}

void TweenNode::Seek(double time, const Pass& pass) {
    time_ = time;
    if (!std::exchange(started_, true) && !Notify(onStart, pass)) return;

    const bool atEnd = time >= TotalDuration();
    const double laps = duration_ > 0 ? time / duration_ : 0;
    // With 3 loops of 1 s, 1.25 s is loop 1 at 0.25, shown at 0.75 if it runs backwards; 3 s is
    // loop 2 at 1, not loop 3 at 0.
    const std::int64_t loop = atEnd ? loops - 1 : static_cast<std::int64_t>(laps);
    const float fraction = atEnd || duration_ == 0 ? 1 : static_cast<float>(laps - loop);
    Show(loop, Progress(RunsBackwards(loop) ? 1 - fraction : fraction), pass);
    // `Notify` answers true without looking at the pass when there is no callback, yet `Show` may
    // have run code that ended the tween.
    if (pass.Interrupted() || !Notify(onUpdate, pass)) return;

    if (atEnd && !std::exchange(completed_, true)) Notify(onComplete, pass);
}

void TweenNode::Reset(const Pass& pass) {
    const bool hadStarted = std::exchange(started_, false);
    completed_ = false;
    time_ = 0;
    if (hadStarted && IsActive()) Rewind(pass);
}

bool TweenNode::Notify(const std::function<void()>& callback, const Pass& pass) {
    const bool wanted =
        pass.callbacks == TweenCallbacks::All || (pass.callbacks == TweenCallbacks::RootOnly && !nested_);
    if (!callback || !wanted) return true;
    // Through a copy, as the callback may replace itself.
    if (IsActive()) Log::Protect(std::function(callback));
    return IsActive() && !pass.Interrupted();
}

float TweenNode::Progress(float fraction) const {
    const auto& keys = curve.Keys();
    return keys.empty() ? Eased(ease, fraction) : curve.Evaluate(Lerp(keys.front().time, keys.back().time, fraction));
}

MotionNode::MotionNode(const Object& target, float duration, std::unique_ptr<Motion> motion)
    : TweenNode(target, duration), motion_(std::move(motion)) {}

void MotionNode::Show(std::int64_t loop, float progress, const Pass&) {
    if (!motion_) return;
    // `begun_` outlasts a rewind, so a restart keeps the start values read the first time.
    if (!std::exchange(begun_, true)) motion_->Begin();
    motion_->Apply(loopType == LoopType::Incremental ? loop + progress : progress);
}

void MotionNode::Rewind(const Pass&) {
    if (begun_) motion_->Apply(0);
}

}  // namespace Pelmar::Engine
