/*
 * Runs once per frame in the pointer phase: touches first, then the wheel. Each press opens a
 * track that turns the later phases of that touch into events, and the track is dropped when the
 * touch ends or is cancelled. Wheel notches are added to a store of unspent travel, which is paid
 * out to one target over several frames. A touch in progress cuts that payment short.
 */
#include "engine/interface/pointer/PointerDispatcher.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.hpp"
#include "engine/interface/canvas/HitTester.hpp"
#include "engine/interface/controls/Selectable.hpp"
#include "engine/interface/pointer/PointerRouting.hpp"
#include "engine/runtime/Log.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

constexpr float kPointsPerNotch = 80;
/// The wheel's remaining travel falls to 1/e in this time.
constexpr float kWheelEaseSeconds = 0.06f;
// The easing alone would never quite reach zero, so a remainder this small is paid out whole.
constexpr float kLastWheelStepPoints = 1;

}  // namespace

PointerDispatcher& PointerDispatcher::Current() {
    return Runtime::Get<PointerDispatcher>();
}

PointerDispatcher::PointerDispatcher() {
    Runtime::On(Phase::Pointers).Subscribe(*this, [this] {
        // A copy: a listener may cancel the touches.
        for (const Touch& touch : std::vector(Input::Current().TouchEvents())) {
            if (touch.IsFinger()) Dispatch(touch);
        }
        // New notches are taken before spending, so a turn starts to move its target in the same
        // frame.
        TakeWheel();
        SpendWheel();
    });
}

bool PointerDispatcher::IsOnButton(Vec2 screenPoint) {
    const SceneObject* hit = HitTester::ObjectAt(screenPoint);
    return hit && hit->FindInParents<Selectable>();
}

void PointerDispatcher::SetSelected(Selectable* selectable) {
    if (selected_ == selectable) return;
    // The new selection is stored before either callback, so Selected() already answers with it
    // inside OnDeselect.
    const Handle<Selectable> former = std::exchange(selected_, selectable);
    if (former) Log::Protect([&] { former->OnDeselect(); });
    // OnDeselect may have selected something else; the control then no longer holds the focus and
    // must not be told that it does.
    if (selectable && selected_ == selectable) Log::Protect([&] { selectable->OnSelect(); });
}

void PointerDispatcher::Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);

    const auto track = std::ranges::find(tracks_, touch.id, &PointerTrack::PointerId);
    // A touch without a track, such as one whose press was not seen here, raises nothing.
    if (track == tracks_.end() || touch.phase == TouchPhase::Hovered) return;
    if (touch.phase == TouchPhase::Moved) return track->Move(touch.position);
    touch.phase == TouchPhase::Ended ? track->Release() : track->Cancel();
    tracks_.erase(track);
}

void PointerDispatcher::Press(const Touch& touch) {
    PointerTrack& track = tracks_.emplace_back(touch.id, touch.position);
    const SceneObject* hit = track.Hit();
    // Deselection comes before the press events, so a control that selects itself on being pressed
    // is not deselected again by the same press.
    if (selected_ && !(hit && hit->GetTransform().IsWithin(selected_->GetTransform()))) SetSelected(nullptr);
    track.Press();
}

void PointerDispatcher::TakeWheel() {
    Input& input = Input::Current();
    const Vec2 notches = input.Wheel();
    if (notches == Vec2{0, 0}) return;

    SceneObject* hit = HitTester::ObjectAt(input.MousePosition());
    SceneObject* target = PointerRouting::FindTarget(hit, PointerEventKind::Scroll);
    if (!target) return;
    // Reached only when something listens for the scroll; otherwise the wheel is left in the
    // input.
    input.TakeWheel();

    // A turn that is still being spent keeps its list, though another may have slid under the pointer.
    if (!wheelTarget_) {
        wheelTarget_ = target;
        wheelEvent_ = {.pointerId = kLeftMouseButton, .position = input.MousePosition(), .hit = hit};
        unspentWheel_ = {0, 0};
    }
    // Two notches up give a travel of (0, 2), or 160 points; with shift held the same turn gives
    // (2, 0) and moves sideways.
    const Vec2 travel = input.Modifiers().shift ? Vec2{notches.y - notches.x, 0} : Vec2{-notches.x, notches.y};
    unspentWheel_ += travel * kPointsPerNotch;
}

void PointerDispatcher::SpendWheel() {
    SceneObject* target = wheelTarget_.Get();
    if (!target) return;

    wheelEvent_.scrollEnds = Length(unspentWheel_) <= kLastWheelStepPoints || !tracks_.empty();
    // Depends on the elapsed time, not on the frame count: after 0.06 s the share is about 0.63,
    // so 160 points pay out 101 and keep 59.
    const float share = 1 - std::exp(-Time::RealDelta() / kWheelEaseSeconds);
    // The last step pays everything, unless a touch ended the turn: then only this frame's share
    // goes out, and the rest is discarded when the next turn picks its target.
    wheelEvent_.scrollDelta = unspentWheel_ * (wheelEvent_.scrollEnds && tracks_.empty() ? 1 : share);
    unspentWheel_ -= wheelEvent_.scrollDelta;
    if (wheelEvent_.scrollEnds) wheelTarget_ = nullptr;
    PointerRouting::Send(target, PointerEventKind::Scroll, wheelEvent_);
}

}  // namespace Pelmar::Engine
