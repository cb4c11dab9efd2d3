/*
 * Once a frame, `Update` turns touches, side buttons and the wheel into presses, moves and lifts,
 * passes them to the recognisers, and finally lets them `Hold`. Real fingers live in `fingers_`
 * and the mouse's imaginary pair in `mouseFingers_`; the two are never down together.
 * `draggingButton_` is set only while that pair exists, and keeps it from being lifted.
 * Recognisers call back into `Claim` when one of them is about to be recognised.
 */
#include "engine/gestures/GestureSystem.hpp"

#include <algorithm>
#include <utility>

#include "engine/input/Input.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"

namespace Pelmar::Engine {

GestureSystem& GestureSystem::Current() {
    return Runtime::Get<GestureSystem>();
}

GestureSystem::GestureSystem() {
    Runtime::On(Phase::Gestures).Subscribe(*this, [this] { Update(); });
}

void GestureSystem::Add(GestureRecognizer& recognizer) {
    // Handles that have become null are swept out here; elsewhere they are skipped.
    std::erase(recognizers_, nullptr);
    if (std::ranges::find(recognizers_, &recognizer, &Handle<GestureRecognizer>::Get) != recognizers_.end()) return;
    recognizers_.emplace_back(&recognizer);
}

void GestureSystem::Remove(GestureRecognizer& recognizer) {
    std::erase(recognizers_, &recognizer);
    // Once off the list it hears of no more lifts, so its fingers must be forgotten now. This
    // comes last because a listener may destroy it.
    recognizer.Reset();
}

void GestureSystem::Reset() {
    ForEachRecognizer(&GestureRecognizer::Reset);
}

void GestureSystem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // `Accepts` stops only new touches, so gestures with fingers already down have to be reset.
    if (!enabled) Reset();
}

bool GestureSystem::Claim(const GestureRecognizer& winner) {
    const auto blocks = [&](const Handle<GestureRecognizer>& other) {
        return other && other->IsActive() && !winner.MayRunWith(*other);
    };
    // Checked in full before anyone is failed, so a refused claim leaves the rivals untouched. A
    // pinch that passes its threshold during a pan is refused here and fails itself.
    if (std::ranges::any_of(recognizers_, blocks)) return false;

    // Unreported, so that no listener runs in the middle of the winner's change of state.
    for (const Handle<GestureRecognizer>& other : recognizers_) {
        if (other && other->IsWatching() && !winner.MayRunWith(*other)) other->state_ = GestureState::Failed;
    }
    return true;
}

void GestureSystem::Update() {
    for (const Touch& touch : Input::Current().TouchEvents()) {
        if (touch.IsFinger()) {
            ReadFinger(touch);
        } else {
            ReadSideButton(touch);
        }
    }
    // Moves still waiting go out before the wheel's, and both before `Hold`, so that velocity
    // samples include them and a finger that strays fails a long press before its time is checked.
    FlushMoves();
    ReadWheel();
    ForEachRecognizer(&GestureRecognizer::Hold);
}

void GestureSystem::ReadFinger(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // Earlier moves are delivered while the recognisers still hold the old set of fingers.
        FlushMoves();
        if (!draggingButton_) LiftMouseFingers(false);
        // A finger turned away here never enters `fingers_`, so its later moves and its lift are
        // ignored too.
        if (mouseFingers_ || !Accepts(touch.position)) return;
        const GestureTouch finger = fingers_.emplace_back(GestureTouch{touch.id, touch.position});
        ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Press(finger); });
        return;
    }

    const auto finger = std::ranges::find(fingers_, touch.id, &GestureTouch::id);
    if (finger == fingers_.end()) return;
    if (touch.phase == TouchPhase::Moved) {
        // Gathered first, so that two fingers that move together are seen as one pan and not as two small pinches.
        finger->delta += touch.position - std::exchange(finger->position, touch.position);
        return;
    }
    FlushMoves();
    fingers_.erase(finger);
    const bool canceled = touch.phase == TouchPhase::Canceled;
    ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Lift(touch.id, canceled); });
}

void GestureSystem::ReadSideButton(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        // One button drags at a time. The test comes first because `PressMouseFingers` also
        // returns true during a drag.
        if (!draggingButton_ && PressMouseFingers(touch.position)) draggingButton_ = touch.id;
    } else if (touch.id != draggingButton_) {
        // Also reached when nothing is dragging, since an empty optional equals no id.
        return;
    } else if (touch.phase == TouchPhase::Moved) {
        Move(mouseFingers_->Follow(touch.position, true));
    } else {
        draggingButton_.reset();
        LiftMouseFingers(touch.phase == TouchPhase::Canceled);
    }
}

void GestureSystem::ReadWheel() {
    const Input& input = Input::Current();
    const bool turning = input.Modifiers().shift;
    // Some desktops report Shift + wheel as a sideways roll.
    const float notches = input.Wheel().y - (turning ? input.Wheel().x : 0);
    if (notches != 0 && PressMouseFingers(input.MousePosition())) {
        if (turning) {
            mouseFingers_->Turn(notches);
        } else {
            mouseFingers_->Pinch(notches);
        }
    }

    if (!mouseFingers_) return;
    // A drag without the wheel has no linger time, so `Ease` returns nothing and the button alone
    // keeps the fingers down.
    if (const auto moved = mouseFingers_->Ease(Time::RealDelta())) Move(*moved);
    // With frames of 0.1 s, a single notch lets go in the fourth: 0.35 - 4 * 0.1 is below zero.
    if (mouseFingers_->IsIdle() && !draggingButton_) LiftMouseFingers(false);
}

bool GestureSystem::Accepts(Vec2 screenPoint) const {
    return enabled_ && !(withheld_ && withheld_(screenPoint));
}

bool GestureSystem::PressMouseFingers(Vec2 screenPoint) {
    if (draggingButton_) return true;
    if (!fingers_.empty() || !Accepts(screenPoint)) return false;
    if (mouseFingers_) {
        // The pair jumps to the pointer with zero deltas, so recognisers store the new positions
        // but see no move.
        Move(mouseFingers_->Follow(screenPoint, false));
        return true;
    }
    // The fingers arrive one after the other, so a one-finger tap fails at the second.
    for (const GestureTouch& finger : mouseFingers_.emplace(screenPoint).Touches()) {
        ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Press(finger); });
    }
    return true;
}

void GestureSystem::LiftMouseFingers(bool canceled) {
    // Emptied before the lifts are reported; a call without mouse fingers does nothing.
    if (!std::exchange(mouseFingers_, std::nullopt)) return;
    for (const int id : MouseFingers::kIds) {
        ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Lift(id, canceled); });
    }
}

void GestureSystem::Move(std::span<const GestureTouch> moved) {
    ForEachRecognizer([&](GestureRecognizer& recognizer) { recognizer.Move(moved); });
}

void GestureSystem::FlushMoves() {
    Move(fingers_);
    // Cleared once delivered, so that no movement counts twice.
    for (GestureTouch& finger : fingers_) finger.delta = {0, 0};
}

void GestureSystem::ForEachRecognizer(const std::function<void(GestureRecognizer&)>& call) {
    // A copy: listeners may add and remove recognisers.
    for (const Handle<GestureRecognizer>& recognizer : std::vector(recognizers_)) {
        // An earlier call in this pass may have destroyed it.
        if (recognizer) call(*recognizer);
    }
}

}  // namespace Pelmar::Engine
