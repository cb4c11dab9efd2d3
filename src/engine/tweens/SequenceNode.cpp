/*
 * Plays steps on a common timeline by seeking each to its own local time. `Show` finishes the
 * loops that were passed over and then moves to the current time, forwards or backwards.
 */
#include "engine/tweens/SequenceNode.hpp"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.hpp"

namespace Pelmar::Engine {

SequenceNode::SequenceNode(const Object& target) : TweenNode(target, 0) {
    // The steps bring their own easing, so the timeline itself runs evenly by default.
    ease = Ease::Linear;
}

bool SequenceNode::Accepts(const TweenNode& step) const {
    return Log::Assert(!started_ && !nested_, "A sequence cannot grow once it plays or is part of another") &&
           Log::Assert(&step != this && !step.started_ && !step.nested_, "Only a fresh tween can join a sequence") &&
           Log::Assert(step.loops != kEndlessLoops, "An endless tween cannot join a sequence");
}

void SequenceNode::Insert(double time, std::unique_ptr<TweenNode> step) {
    lastInsertTime_ = time > 0 ? time : 0;
    // A step inserted at 1 with a delay of 0.5 and a total duration of 2 runs from 1.5 to 3.5,
    // while `lastInsertTime_` stays 1.
    const double start = lastInsertTime_ + step->delay;
    const double end = start + step->TotalDuration();
    duration_ = std::max(duration_, end);
    step->nested_ = true;
    steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), {start, end, std::move(step)});
}

void SequenceNode::AppendInterval(float seconds) {
    lastInsertTime_ = duration_;
    if (seconds > 0) duration_ += seconds;
}

void SequenceNode::Show(std::int64_t loop, float progress, const Pass& pass) {
    // Every loop that was passed over plays to its end, so that no callback is lost in a long frame.
    while (shownLoop_ < loop) {
        MoveTo(RunsBackwards(shownLoop_) ? 0 : duration_, pass);
        if (pass.Interrupted()) return;
        // A loop that runs backwards starts from where the steps stand now, so they are reset just
        // before a forward one.
        if (!RunsBackwards(++shownLoop_)) ResetSteps(pass);
    }
    // Clamped because an overshooting ease would leave the timeline.
    MoveTo(Clamp01(progress) * duration_, pass);
}

void SequenceNode::MoveTo(double time, const Pass& pass) {
    if (time < std::exchange(shownTime_, time)) return MoveBackTo(time, pass);

    for (const Step& step : steps_) {
        // Steps are sorted by start, so the first later one ends the walk. The other checks are
        // repeated because a step's callbacks may interrupt the pass or end this sequence.
        if (step.start > time || pass.Interrupted() || !IsActive()) return;
        TweenNode& node = *step.node;
        const bool isDone = node.completed_ && node.time_ == node.TotalDuration();
        if (isDone || !node.IsActive()) continue;
        // A step whose end has passed gets its exact total duration, which the `isDone` test
        // compares against.
        node.Seek(time >= step.end ? node.TotalDuration() : time - step.start, pass);
    }
}

void SequenceNode::MoveBackTo(double time, const Pass& pass) {
    for (auto step = steps_.rbegin(); step != steps_.rend() && !pass.Interrupted(); ++step) {
        TweenNode& node = *step->node;
        const double stepTime = std::max(time - step->start, 0.0);
        // Steps that have not yet moved are at time 0 and are left alone.
        if (node.IsActive() && stepTime < node.time_) node.Seek(stepTime, pass);
    }
}

void SequenceNode::Rewind(const Pass& pass) {
    shownLoop_ = 0;
    ResetSteps(pass);
}

void SequenceNode::ResetSteps(const Pass& pass) {
    shownTime_ = 0;
    // Last first, so that a value which several steps change ends on the start value of the earliest.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) step->node->Reset(pass);
}

void SequenceNode::EndSteps() {
    for (const Step& step : steps_) step.node->End();
}

}  // namespace Pelmar::Engine
