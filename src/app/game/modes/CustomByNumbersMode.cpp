/*
 * Leads a picture by numbers from the greeting through its steps to the visualize mode. NextStep
 * is the gate for step changes: it refuses them until the greeting has gone, and delays them while
 * the tray is hidden. A magic fill is a chain of callbacks, from AutoFill through ClearStep and
 * StartFilling to EndFill, each guarded by the Fill object, so that dropping or cutting that
 * object stops the chain. Settle brings all of this to its end at once.
 */
#include "app/game/modes/CustomByNumbersMode.hpp"

#include <utility>

#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/game/hand/ByNumbersWatcher.hpp"
#include "app/game/modes/AutoFillGestures.hpp"
#include "app/game/screen/GameAnalytics.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/game/tray/VorlinShopConfig.hpp"
#include "app/game/views/MessagePopupView.hpp"
#include "engine/tweens/Tweens.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/session/GameManager.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kAutoFocusDelay = 0.8f;
constexpr float kFillSoundFade = 0.5f;

}  // namespace

void CustomByNumbersMode::Enable(Gameplay::Vorlin::GameManager& manager) {
    GuidedByNumbersMode::Enable(manager);
    TryEnableHand();
    const MainConfig& config = Facade::MainConfig();
    controller_.ShowMessage(config.GreetingMessage, config.mainTextColor, [this] { EndGreeting(); });
}

void CustomByNumbersMode::Disable() {
    GuidedByNumbersMode::Disable();
    // A waiting step and a running fill are dropped here, not finished. Settle is what finishes
    // them.
    pendingStep_.Kill();
    fill_.reset();
    controller_.ShopWrapper().ToggleShop(false, true);
    controller_.ShopWrapper().ToggleMagicGem(false, true);
}

void CustomByNumbersMode::TryEnableHand() {
    // A count equal to the limit still gets the hand: with a limit of 3, a count of 3 does and 4
    // does not.
    if (PlayerProps::ByNumbersSessionCount() > Facade::MainConfig().MaxIntroTutorial) return;
    auto& watcher = controller_.MainView().Owner().AddComponent<ByNumbersWatcher>();
    // Has to come before StartWatching, which registers its listeners on the game that is set
    // here.
    InitHand(watcher);
    watcher.StartWatching();
}

void CustomByNumbersMode::EndGreeting() {
    controller_.ShopWrapper().ToggleShop(true, false);
    // Set before NextStep, which would otherwise return at once. A step that is already under way
    // is kept, and then there is no automatic focus either.
    ready_ = true;
    if (!IsStepOver()) return;
    NextStep();
    AutoFocusEmptyEmboss();
}

void CustomByNumbersMode::AutoFocusEmptyEmboss() {
    if (!currentStep_ || !PlayerProps::AutoZoom()) return;
    manager_->FocusEmptyEmboss(true, kAutoFocusDelay, {});
    // A message has a catcher of its own, which must stay.
    if (controller_.MessagePopup().IsShowing()) return;
    // Stays after the zoom: the player's first press, whenever it comes, only ends it.
    controller_.AddGlobalCatch([this](const Engine::PointerEvent&) {
        manager_->Board().StopFocus();
        GameViewController::CleanGlobalCatch();
    });
}

void CustomByNumbersMode::NextStep() {
    // A second request during the wait is dropped, since it would skip a step.
    if (!ready_ || pendingStep_) return;
    VorlinShop& bar = controller_.ShopWrapper();
    if (bar.IsShopShown()) return ByNumbersMode::NextStep();

    // Not on the slide's own callback, which a swipe on the tray would drop.
    bar.ToggleShop(true, true);
    pendingStep_ = Tweens::After(*this, Gameplay::Vorlin::VorlinShopConfig::Instance().toggleDuration, [this] {
        // Cleared before the step changes, so that a request made during the change is not
        // mistaken for a repeat.
        pendingStep_ = {};
        ByNumbersMode::NextStep();
    });
}

void CustomByNumbersMode::OnStepChanged(const Gameplay::Vorlin::AColorModel::Step& step) {
    VorlinShop& bar = controller_.ShopWrapper();
    if (step.magicFill) {
        // The tray stays away while the message shows and returns when it closes.
        bar.ToggleShop(false, false);
        controller_.ShowMessage(kMagicFillMessage, Facade::MainConfig().mainTextColor,
                                [&bar] { bar.ToggleShop(true, false); });
    }
    // Runs for ordinary steps too, which is how the button goes away after a magic step.
    bar.ToggleMagicGem(step.magicFill, true);
}

void CustomByNumbersMode::OnGameFinish() {
    GameViewController::UnlockGems(steps_.GetGemIds());
    controller_.SwitchToVisualizeMode();
}

void CustomByNumbersMode::Settle() {
    // The fill goes first. Its end calls NextStep, which may leave a step change waiting for the
    // hidden tray, and the loop below completes that one as well. The loop works on a copy,
    // because the callback clears the member.
    if (fill_) FinishFillAtOnce();
    Gameplay::Vorlin::AnimationsManager::CompleteAllPaintingSequences();
    while (const Tween stepChange = pendingStep_) stepChange.Complete();
}

void CustomByNumbersMode::MagicGemButtonPressed() {
    // The button is still under the finger while it slides away from a step that has just been finished by hand.
    if (fill_ || (currentStep_ && !currentStep_->magicFill)) return;
    GameAnalytics::LogMagicGem(*controller_.GetCreation());
    AutoFill();
}

void CustomByNumbersMode::SkipButtonPressed() {
    // Works on a copy, since the end of the fill resets the member.
    if (const std::optional<Tween> filling = autoFillTween_) filling->Complete();
}

void CustomByNumbersMode::AutoFill(Callback callback) {
    if (!currentStep_ || fill_ || pendingStep_) return;
    // Made before anything else, so that a further call is turned away from here on. It is also
    // what the guards below are tied to.
    fill_ = std::make_unique<Fill>();
    fill_->callback = std::move(callback);
    // Holds the step, which the gems that land now might otherwise finish.
    autoFillTween_ = Tween{};
    EventsManager::Invoke<Gameplay::Vorlin::AutoFillWillStartEvent>(this);

    // The count starts again from zero because ClearStep empties all the step's slots, including
    // those the player has filled.
    placed_ = 0;
    ResetPanState();
    manager_->SetGestureDelegate(std::make_unique<AutoFillGestures>(controller_));
    // Gems still in flight have to land now, so that ClearStep removes them with the others.
    Gameplay::Vorlin::AnimationsManager::CompleteAllPaintingSequences();
    manager_->Board().ResetTransformation(Guard(*fill_, [this] { ClearStep(); }));
}

void CustomByNumbersMode::ClearStep() {
    manager_->Board().DestroyPairs(currentStep_->placements);
    VorlinShop& bar = controller_.ShopWrapper();
    bar.ToggleShop(false, true, [&bar](bool) { bar.ToggleMagicGem(false, false); });
    controller_.FadeTo(ColorTheme::Dark(), false, Guard(*fill_, [this] { StartFilling(); }));
}

void CustomByNumbersMode::StartFilling() {
    AudioManagerExtensions::Play(AudioEventID::MagicFill, kFillSoundFade);
    // Replaces the empty tween set in AutoFill with the real one, which the skip button can
    // complete.
    autoFillTween_ = FillEmptySlots(Guard(*fill_, [this] {
        AudioManagerExtensions::Stop(AudioEventID::MagicFill, kFillSoundFade);
        controller_.FadeTo(ColorTheme::Light(), true, Guard(*fill_, [this] { EndFill(); }));
    }));
}

Tween CustomByNumbersMode::FillEmptySlots(Callback callback) {
    const auto slots = manager_->Board().GetSlotsById(currentStep_->placements);
    return manager_->GetPaintEngine().AnimateSlotFilling(slots, currentStep_->key, std::move(callback));
}

void CustomByNumbersMode::FinishFillAtOnce() {
    // Comes first, so that no waiting link can empty the slots again or call EndFill a second
    // time.
    fill_->CutChain();
    FillEmptySlots({}).Complete();
    AudioManagerExtensions::Stop(AudioEventID::MagicFill, kFillSoundFade);
    controller_.JumpTo(ColorTheme::Light(), true);
    EndFill();
}

void CustomByNumbersMode::EndFill() {
    // Moved out so that the mode no longer counts as filling, while the callback stays alive until
    // it is called. NextStep and the callback may then start a new fill.
    const std::unique_ptr<Fill> ended = std::move(fill_);
    autoFillTween_.reset();
    // First, since the end of the picture stacks gestures of its own.
    manager_->ResetGestureDelegate();
    // The tray was hidden for the fill, so this may only schedule the change, and the callback can
    // run before the next step begins.
    NextStep();
    if (ended->callback) ended->callback();
    EventsManager::Invoke<Gameplay::Vorlin::AutoFillDidCompleteEvent>(this);
}

}  // namespace Pelmar::Vorlin
