/*
 * Runs the tutorial hand through a fixed table of four steps with two states each. Board and mode
 * events move a pair of indices through that table, and the state found there decides what
 * Demonstrate plays. An event that does not match the current state changes nothing, so the
 * indices stay inside the table. After the last step the watcher stops itself.
 */
#include "app/game/hand/ByNumbersTutorialWatcher.hpp"

#include <array>

#include "app/data/config/Facade.hpp"
#include "engine/runtime/Log.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"

namespace Pelmar::Vorlin {
namespace {

using Lesson = ByNumbersTutorialWatcher::State;
// The row is currentStep_ and the column currentStateIndex_. The header's initial state, DragGem,
// has to match the first entry, because nothing reads the table until the first change.
constexpr std::array<std::array<Lesson, 2>, 4> kTutorialSteps{{
    {Lesson::DragGem, Lesson::Paint},
    {Lesson::DragGem, Lesson::Paint},
    {Lesson::DragGem, Lesson::Paint},
    {Lesson::ShopGemTap, Lesson::GemTap},
}};

}  // namespace

void ByNumbersTutorialWatcher::RegisterListeners() {
    // Ignored in the first three steps, whose rows hold no ShopGemTap.
    Listen<Gameplay::Vorlin::EmbossFocusEvent>([this](const auto&) { NextState(State::ShopGemTap); });
    Listen<Gameplay::Vorlin::ByNumbersMode::NextStepEvent>([this](const auto&) { NextStep(); });
    Listen<Gameplay::Vorlin::BoardAnimationEvent::Add::Drop>([this](const auto& event) {
        // The landing of a step's last gem comes after the next step has begun.
        if (event.state == Gameplay::Vorlin::AnimationState::Began) NextState(State::DragGem);
    });
}

void ByNumbersTutorialWatcher::NextState(State done) {
    // This check keeps the index at 1 at most. While painting, further drops find Paint instead of
    // DragGem and are ignored.
    if (currentState_ != done) return;
    ++currentStateIndex_;
    UpdateTutorialStep();
}

void ByNumbersTutorialWatcher::NextStep() {
    // The count rises before the comparison, so the fourth event takes it from 3 to 4 and ends the
    // watching.
    if (++currentStep_ == kTutorialSteps.size()) return StopWatching();
    currentStateIndex_ = 0;
    UpdateTutorialStep();
}

void ByNumbersTutorialWatcher::UpdateTutorialStep() {
    StopCurrentAnimation();
    // The step is checked first, so that a wrong one is never used to index the table.
    const bool exists =
        currentStep_ < kTutorialSteps.size() && currentStateIndex_ < kTutorialSteps[currentStep_].size();
    if (!Log::Assert(exists, "State {} for Step {} does not exist for tutorial", currentStateIndex_, currentStep_))
        return;
    currentState_ = kTutorialSteps[currentStep_][currentStateIndex_];
}

void ByNumbersTutorialWatcher::Demonstrate() {
    const MainConfig& config = Facade::MainConfig();
    const std::optional<Vec2> gem = watchable_->ShopGemPosition();
    // Comes before the slots are fetched, since this tap needs only the tray's gem.
    if (currentState_ == State::ShopGemTap) return TapAt(gem, config.dragDuration);

    const std::vector<Vec2> slots = watchable_->AvaillableSlotPositions();
    if (slots.empty()) return;
    // The gem goes to the first empty slot alone, while Paint below starts on that slot and sweeps
    // through all of them.
    if (currentState_ == State::DragGem && gem)
        Drag(*gem, std::span(slots).first(1), config.dragDuration, config.dragEasing);
    if (currentState_ == State::Paint) Drag(slots.front(), slots, config.fillDuration, config.fillEasing);
    if (currentState_ == State::GemTap) TapAt(slots.front(), config.dragDuration);
}

void ByNumbersTutorialWatcher::Drag(Vec2 from, std::span<const Vec2> path, float duration, Ease ease) {
    hand_->SetPosition(from);
    // Keeping the tween here marks the hand as busy, so OnUpdate starts no second demonstration,
    // and lets StopCurrentAnimation cut it short.
    displayingTween_ = hand_->AnimateDrag(path, duration, 1).SetEase(ease);
}

}  // namespace Pelmar::Vorlin
