/*
 * Holds the timer, the tweens and the event registration that the watchers share. Init has to come
 * before StartWatching, because Listen registers nothing without a game.
 */
#include "app/game/hand/HandWatcher.hpp"

#include "engine/runtime/Time.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kTimeBeforeStepStart = 1;
constexpr float kTimeForAutoFadeOut = 0.2f;

}  // namespace

void HandWatcher::Init(UI::AnimatedTutorialHand& hand, IByNumbersWatchable& watchable,
                       Gameplay::Vorlin::GameManager& game) {
    hand_ = &hand;
    watchable_ = &watchable;
    game_ = &game;
    hand.Hide();
}

void HandWatcher::StartWatching() {
    RegisterListeners();
    watching_ = true;
}

void HandWatcher::StopWatching() {
    // Cleared first, so that handlers and updates do nothing from here on.
    watching_ = false;
    StopCurrentAnimation();
    EventsManager::UnregisterEvents(kHandlers, *this);
}

void HandWatcher::StopCurrentAnimation() {
    displayingTween_.Kill();
    // Ends an earlier fade, so that two never run on the hand together. The new one takes 0.2
    // seconds, well within the quiet second before the next demonstration.
    fadeOut_.Kill();
    if (hand_) fadeOut_ = hand_->DoFade(0, kTimeForAutoFadeOut).SetId("TutorialHandStop_FadeOut");
    timeInState_ = 0;
}

void HandWatcher::TapAt(std::optional<Vec2> place, float duration) {
    if (!place) return;
    hand_->SetPosition(*place);
    displayingTween_ = hand_->AnimateClick(1, duration);
}

void HandWatcher::OnUpdate() {
    if (!watching_) return;
    timeInState_ += Engine::Time::Delta();
    if (timeInState_ > kTimeBeforeStepStart && !IsDisplayingTutoriel()) Demonstrate();
}

}  // namespace Pelmar::Vorlin
