/*
 * Sets up the five recognisers and feeds their state changes to the current delegate. InitGestures
 * comes first, as it fills the game_ that registration, touch lookup and Reset rely on. The
 * subscriptions read the delegate at the moment a state is reported, so changing it needs no new
 * ones.
 */
#include "painting/gestures/GestureManager.hpp"

#include <cmath>

#include "engine/gestures/GestureSystem.hpp"
#include "engine/interface/pointer/PointerDispatcher.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/rendering/Camera.hpp"

namespace Pelmar::Gameplay::Vorlin {

// Each subscription lets a single state through, so a gesture with several operations, such as the
// pan, is forwarded once for each.
template <class Gesture>
void GestureManager::Forward(Gesture& gesture, Engine::GestureState state,
                             void (IGestureDelegate::*operation)(Gesture&)) {
    gesture.StateUpdated.Subscribe(*this, [this, &gesture, state, operation] {
        if (gestureDelegate_ && gesture.State() == state) (*gestureDelegate_.*operation)(gesture);
    });
}

void GestureManager::InitGestures(const GameContext& game) {
    game_ = game;
    constexpr float kThresholdUnits = 0.1f;
    longPressGesture_.SetThresholdUnits(kThresholdUnits);
    panGesture_.SetThresholdUnits(kThresholdUnits);
    panGesture_.SetTouchRange(1, 2);
    scaleGesture_.SetThresholdUnits(kThresholdUnits);

    // The tap appears in none of these pairs, and the long press is paired with the pan alone.
    panGesture_.AllowSimultaneousExecution(scaleGesture_);
    panGesture_.AllowSimultaneousExecution(rotateGesture_);
    panGesture_.AllowSimultaneousExecution(longPressGesture_);
    rotateGesture_.AllowSimultaneousExecution(scaleGesture_);

    using enum Engine::GestureState;
    Forward(tapGesture_, Ended, &IGestureDelegate::OnTap);
    Forward(longPressGesture_, Began, &IGestureDelegate::OnLongPress);
    Forward(panGesture_, Began, &IGestureDelegate::OnPanStart);
    Forward(panGesture_, Executing, &IGestureDelegate::OnPan);
    Forward(panGesture_, Ended, &IGestureDelegate::OnPanEnded);
    // A failed pan is reported as an ended one; otherwise a delegate that tracks pans would stay
    // in tracking and go on ignoring taps and new pans.
    Forward(panGesture_, Failed, &IGestureDelegate::OnPanEnded);
    Forward(scaleGesture_, Executing, &IGestureDelegate::OnScale);
    Forward(scaleGesture_, Ended, &IGestureDelegate::OnScaleEnded);
    Forward(rotateGesture_, Executing, &IGestureDelegate::OnRotate);

    game_.gestures->WithholdTouchesWhere(Engine::PointerDispatcher::IsOnButton);
    AddGestures();
}

void GestureManager::AddGestures() {
    for (auto* recognizer : Recognizers()) game_.gestures->Add(*recognizer);
}

void GestureManager::RemoveGestures() {
    // A game destroyed before it was booted has added none.
    if (!game_.gestures) return;
    for (auto* recognizer : Recognizers()) game_.gestures->Remove(*recognizer);
}

void GestureManager::Destroy() {
    Disable();
    RemoveGestures();
}

// The delegate comes first, so that it has what its operations need before a recogniser can
// report.
void GestureManager::Enable() {
    if (gestureDelegate_) gestureDelegate_->Enable();
    EnableGestures();
}

// The reverse order of Enable. Disabling the delegate first would make DefaultGameGestures forget
// its pan, and the end of that pan would then raise no event.
void GestureManager::Disable() {
    DisableGestures();
    if (gestureDelegate_) gestureDelegate_->Disable();
}

void GestureManager::EnableGestures() {
    for (auto* recognizer : Recognizers()) recognizer->SetEnabled(true);
}

void GestureManager::DisableGestures() {
    for (auto* recognizer : Recognizers()) recognizer->SetEnabled(false);
}

// The recognisers are left as they are, so a new delegate can receive the movements and end of a
// pan whose start went to the former one.
void GestureManager::SetGestureDelegate(IGestureDelegate* gestureDelegate) {
    if (gestureDelegate_) gestureDelegate_->Disable();
    gestureDelegate_ = gestureDelegate;
    if (gestureDelegate_) gestureDelegate_->Enable();
}

Engine::SceneObject* GestureManager::GetTouchedObject(const Engine::GestureRecognizer& gesture) const {
    const auto* collider = Engine::BoxCollider::OverlapPoint(game_.camera->ScreenToWorld(gesture.Focus()));
    return collider ? &collider->Owner() : nullptr;
}

// The sign doesn't matter, and a tie counts as sideways: (4, -9) gives 9 > 4 and is vertical,
// while (5, 5) is not.
bool GestureManager::IsVertical(const Engine::GestureRecognizer& gesture) {
    return std::abs(gesture.Distance().y) > std::abs(gesture.Distance().x);
}

void GestureManager::Reset() {
    game_.gestures->Reset();
}

std::array<Engine::GestureRecognizer*, 5> GestureManager::Recognizers() {
    return {&tapGesture_, &longPressGesture_, &panGesture_, &scaleGesture_, &rotateGesture_};
}

}  // namespace Pelmar::Gameplay::Vorlin
