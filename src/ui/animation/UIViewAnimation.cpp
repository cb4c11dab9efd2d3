/*
 * Runs one pass of a view's animation: Play clears the completion flag, raises the start event and
 * calls Execute, and the derived class ends the pass through InvokeOnAnimationCompleted, which
 * sets the flag that the waiting routine polls.
 */
#include "ui/animation/UIViewAnimation.hpp"

#include <utility>

#include "engine/runtime/Log.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::UI {

void UIViewAnimation::Init() {
    if (std::exchange(initialized_, true)) return;
    Reset();
    if (!view_) Log::Error("No UIView component found");
}

void UIViewAnimation::Reset() {
    view_ = Owner().GetComponent<UIView>();
}

void UIViewAnimation::Play(bool instant) {
    complete_ = false;
    OnAnimationStarted.Raise();
    OnAnimationStarted.Clear();
    Execute();
    if (instant) Stop(true);
}

void UIViewAnimation::Execute() {
    Log::Error("UIViewAnimation Execute method has to be overriden");
}

void UIViewAnimation::Stop(bool) {
    Log::Error("UIViewAnimation Stop method has to be overriden");
}

void UIViewAnimation::InvokeOnAnimationCompleted() {
    // Set before the raise, so that listeners already see Complete() as true.
    complete_ = true;
    OnAnimationCompleted.Raise();
    OnAnimationCompleted.Clear();
}

// The flag starts as false, so waiting on an animation that has not been played lasts until it is
// played to its end or destroyed.
Routine UIViewAnimationOperation(Handle<UIViewAnimation> animation) {
    while (animation && !animation->Complete()) co_await Wait::NextFrame{};
}

}  // namespace Pelmar::UI
