/*
 * Chooses the hand's demonstration from the player's latest action. Every switch of state stops
 * the running animation and restarts the timer, so a placed gem also restarts the idle wait. Most
 * demonstrations are started by the base class through Demonstrate; the pinch alone is started
 * directly from its event, because it has to keep time with the zoom.
 */
#include "app/game/hand/ByNumbersWatcher.hpp"

#include "app/data/config/Facade.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/tweens/Tweens.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kIdleSeconds = 5;
/// The share of the focus's delay in which the hand flies in.
constexpr float kFlightShare = 0.8f;
constexpr float kPinchTurnDegrees = -20;

}  // namespace

void ByNumbersWatcher::RegisterListeners() {
    Listen<Gameplay::Vorlin::BoardGemAddingEvent>([this](const auto&) { SwitchToState(State::WaitForUserActivity); });
    Listen<Gameplay::Vorlin::EmbossFocusEvent>([this](const auto& event) { OnEmbossFocus(event); });
    Listen<Gameplay::Vorlin::ByNumbersMode::NextStepEvent>(
        [this](const auto& event) { OnNextStep(event.step.magicFill); });
}

void ByNumbersWatcher::SwitchToState(State state) {
    // Runs even when the state stays the same, which is what restarts the idle time.
    StopCurrentAnimation();
    currentState_ = state;
}

void ByNumbersWatcher::OnNextStep(bool magicFill) {
    if (magicFill) {
        // Takes over even from a demonstration in progress; an ordinary step lets that one play
        // on.
        SwitchToState(State::DisplayMagicFillHelp);
    } else if (!IsDisplayingTutoriel()) {
        SwitchToState(State::WaitForUserActivity);
    }
}

void ByNumbersWatcher::OnEmbossFocus(const Gameplay::Vorlin::EmbossFocusEvent& event) {
    if (!event.automatic || IsDisplayingTutoriel()) return SwitchToState(State::WaitForUserActivity);

    SwitchToState(State::None);
    // Switching state has just started a fade-out, which would otherwise hide the hand during its
    // flight.
    fadeOut_.Kill();
    hand_->SetPosition({static_cast<float>(DeviceUtility::Width()), 0});
    hand_->Show();
    Engine::Transform& hand = hand_->GetTransform();
    // With a delay of 1 second the hand flies for 0.8 and rests for 0.2, so the pinch begins after
    // exactly the event's delay. The turn is joined to the pinch and lasts as long as it does.
    displayingTween_ = Tweens::NewSequence(*hand_)
                           .Append(Tweens::Move(hand, {0, 0}, event.delay * kFlightShare))
                           .AppendInterval(event.delay * (1 - kFlightShare))
                           .Append(hand_->AnimateZoom(event.duration))
                           .Join(Tweens::RotateBy(hand, kPinchTurnDegrees, event.duration))
                           .SetLink(*this)
                           .OnComplete([this] { SwitchToState(State::WaitForUserActivity); });
}

void ByNumbersWatcher::Demonstrate() {
    const float duration = Facade::MainConfig().clickDuration;
    switch (currentState_) {
        case State::DisplayFocusHelp:
            return TapAt(watchable_->ShopGemPosition(), duration);
        case State::DisplayMagicFillHelp:
            return TapAt(watchable_->MagicFillButtonPosition(), duration);
        case State::WaitForUserActivity:
            // The switch sets the timer back to zero, so the first tap comes after the quiet
            // second as well, about 6 seconds after the last change.
            if (timeInState_ > kIdleSeconds) SwitchToState(State::DisplayFocusHelp);
            return;
        case State::None:
            return;
    }
}

}  // namespace Pelmar::Vorlin
