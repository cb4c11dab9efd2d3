/*
 * Runs the screen of a finished picture as a small state machine over `starting_`, `isInReplay_`
 * and `moving_`. Enabling fades to the dark theme, and the end of that fade leads either into a
 * replay or to the message and the buttons. Board gestures arrive as events and mean different
 * things during a replay and outside it. The button handlers come from the two delegates that
 * `Enable` sets and `Disable` clears, and most work is passed on to the controller.
 */
#include "app/game/modes/VisualizeMode.hpp"

#include "app/data/config/ColorTheme.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/preferences/ReviewUtils.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/game/views/GameCompleteViewConfig.hpp"
#include "core/device/DeviceUtility.hpp"
#include "core/plugins/ScreenRecorder.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/routines/Routine.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/events/InteractAtBoardEvent.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/session/GameManager.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kReplaySoundFade = 0.5f;

void AcknowledgePress() {
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    DeviceUtility::PlayHapticFeedback();
}

}  // namespace

VisualizeMode::VisualizeMode(GameViewController& controller, SpecificButton preset, bool autoReplay)
    : controller_(controller), preset_(preset), autoReplay_(autoReplay), theme_(ColorTheme::Dark()) {}

void VisualizeMode::Enable(Gameplay::Vorlin::GameManager& manager) {
    manager_ = &manager;
    manager.ListenToThisGame<Gameplay::Vorlin::InteractAtBoardEvent>(
        kHandlers, *this, [this](const Gameplay::Vorlin::InteractAtBoardEvent& event) {
            // `Disable` clears `manager_`, so an event that still arrives after it is dropped.
            if (manager_) OnInteractAtBoard(event);
        });
    // The button preset also picks the look of the complete view: `BackToGame` takes the free
    // settings, `Replay` the default ones.
    const bool isFree = preset_ == SpecificButton::BackToGame;
    controller_.CompleteView().SetConfig(*Engine::Assets::LoadSettings<GameCompleteViewConfig>(
        isFree ? GameCompleteViewConfig::kFree : GameCompleteViewConfig::kDefault));
    controller_.MainView().StartRoutine(ReviewUtils::GetPreWarmReviewRequestRoutine());

    controller_.ToggleHowToPlay(false);
    controller_.CompleteView().SetBasicButtonsDelegate(this);
    controller_.ShopWrapper().SetBasicButtonsDelegate(this);
    DeviceUtility::PlayHapticFeedback();
    // `starting_` stays true until this fade calls back, and `OnTap` ignores taps for that time.
    controller_.FadeTo(theme_, false, [this] { EndStart(); });
}

void VisualizeMode::Disable() {
    controller_.CompleteView().SetBasicButtonsDelegate(nullptr);
    controller_.ShopWrapper().SetBasicButtonsDelegate(nullptr);
    EventsManager::UnregisterEvents(kHandlers, *this);
    // Resetting the pan uses `manager_`, so it has to happen before the handle is cleared.
    if (manager_) ResetPanState();
    manager_ = nullptr;
}

void VisualizeMode::EndStart() {
    starting_ = false;
    if (autoReplay_) return Replay(true);
    controller_.ShowSymbolismMessage([this] { controller_.ToggleCompleteView(); });
}

// Needs an enabled mode, since it uses `manager_`. The flag is raised before the board starts to
// move back, so a second request is refused during that stage too, not just while the painting
// plays. Sound and animation wait until the board is back in place, and both callbacks go through
// `WhilePlaying`, so they do nothing once the screen has been left.
void VisualizeMode::Replay(bool showMessage) {
    if (isInReplay_) return;
    isInReplay_ = true;
    controller_.CompleteView().FinishSlide();
    controller_.HideCompleteView();
    manager_->Board().ResetTransformation(controller_.WhilePlaying([this, showMessage] {
        AudioManagerExtensions::Play(AudioEventID::Timelaps, kReplaySoundFade);
        manager_->GetPaintEngine().AnimateReplay(
            controller_.WhilePlaying([this, showMessage] { EndReplay(showMessage); }));
    }));
}

// With `showMessage`, the symbolism message follows and the review request waits for it to finish.
// A replay from the button passes false and stops after the clean-up.
void VisualizeMode::EndReplay(bool showMessage) {
    AudioManagerExtensions::Stop(AudioEventID::Timelaps, kReplaySoundFade);
    isInReplay_ = false;
    ShowSkipButton(false);
    if (!showMessage) return;
    controller_.ShowSymbolismMessage(
        [this] { controller_.MainView().StartRoutine(ReviewUtils::GetReviewRequestRoutine()); });
}

void VisualizeMode::ShowSkipButton(bool show) {
    showSkipButton_ = show;
    controller_.ShopWrapper().ToggleSkip(show, true);
}

void VisualizeMode::OnInteractAtBoard(const Gameplay::Vorlin::InteractAtBoardEvent& event) {
    switch (event.interactionType) {
        using enum Gameplay::Vorlin::InteractionType;
        case PanBegan:
            // Two fingers move the board; one finger starts the paint effect instead. During a
            // replay one finger moves the board as well, because the effect then belongs to the
            // replay.
            moving_ = event.touchCount == 2 || isInReplay_;
            if (!moving_ && event.touchCount == 1) manager_->StartPaintEffectAuto();
            // The first event of a pan carries a gesture too, so it moves the viewport like those
            // that follow.
            [[fallthrough]];
        case PanExecuting:
            if (moving_) manager_->MoveViewport(*event.gesture);
            return;
        case PanEnded:
            if (moving_) manager_->StopMoveViewport(*event.gesture);
            return ResetPanState();
        case Tap:
            return OnTap(event);
        case LongPress:
            return;
    }
}

void VisualizeMode::OnTap(const Gameplay::Vorlin::InteractAtBoardEvent& event) {
    if (starting_) return;
    // In a replay a tap shows or hides the skip button. Otherwise a tap that hits no gem toggles
    // the complete view, and a tap on gems shakes the first of them.
    if (isInReplay_) {
        ShowSkipButton(!showSkipButton_);
    } else if (event.Pairs().empty()) {
        controller_.ToggleCompleteView();
    } else {
        Gameplay::Vorlin::GemExtensions::Shake(manager_->Context(), *event.Pairs().front().gem, true, true);
        DeviceUtility::PlayHapticFeedback();
    }
    ResetPanState();
}

void VisualizeMode::ResetPanState() {
    // During a replay the effect is the replay's.
    if (!isInReplay_) manager_->StopPaintEffect();
    moving_ = false;
}

void VisualizeMode::ConfigSpecificButtonPressed() {
    AcknowledgePress();
    if (preset_ == SpecificButton::BackToGame) {
        controller_.ResetVisualizeMode();
    } else {
        Replay(false);
    }
}

void VisualizeMode::ValidateButtonPressed() {
    // While a recording runs, this button just stops it and the screen stays open; a further press
    // leaves.
    if (Plugins::ScreenRecorder::IsRecording()) return Plugins::ScreenRecorder::Stop();
    AcknowledgePress();
    controller_.Leave();
}

void VisualizeMode::SwitchColorButtonPressed() {
    AcknowledgePress();
    // The current theme decides the next one: from the initial dark, the first press gives light
    // and passes true to the fade, the second gives dark and passes false.
    const bool toLight = theme_ == ColorTheme::Dark();
    theme_ = toLight ? ColorTheme::Light() : ColorTheme::Dark();
    controller_.FadeTo(theme_, toLight);
}

void VisualizeMode::RecordButtonPressed() {
    Plugins::ScreenRecorder::Start();
}

void VisualizeMode::ShareButtonPressed() {
    AcknowledgePress();
    controller_.ShareScreenshot();
}

void VisualizeMode::SkipButtonPressed() {
    // The replay's state is not touched here: `isInReplay_` is cleared in `EndReplay`, which the
    // replay's own callback reaches.
    Gameplay::Vorlin::AnimationsManager::CompleteAllPaintingSequences();
}

}  // namespace Pelmar::Vorlin
