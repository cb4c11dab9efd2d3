/*
 * Drives the guided first picture on top of `GuidedByNumbersMode`. Enabling starts the base mode,
 * creates the watcher that works with the hand, and shows the welcome; closing that message brings
 * in the buttons and starts the watching. While the player paints, the watcher's state decides how
 * a tray item responds. The finish runs as a chain of callbacks through the controller, which ends
 * by leaving the screen.
 */
#include "app/game/modes/TutorialMode.hpp"

#include "app/data/config/ColorTheme.hpp"
#include "app/data/config/Facade.hpp"
#include "app/game/hand/ByNumbersTutorialWatcher.hpp"
#include "app/game/screen/GameAnalytics.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/ShopItem.hpp"

namespace Pelmar::Vorlin {

TutorialMode::TutorialMode(GameViewController& controller) : GuidedByNumbersMode(controller) {
    canMove_ = false;
}

void TutorialMode::Enable(Gameplay::Vorlin::GameManager& manager) {
    // The base call comes first: `KeepBoardClearOfBar` reads `manager_`, which this class does not
    // set itself.
    GuidedByNumbersMode::Enable(manager);
    watcher_ = &controller_.MainView().Owner().AddComponent<ByNumbersTutorialWatcher>();
    InitHand(*watcher_);
    controller_.ShopWrapper().ToggleBack(false, false);
    KeepBoardClearOfBar();

    const MainConfig& config = Facade::MainConfig();
    controller_.ShowMessage(config.TutoWelcomeMessage, config.mainTextColor, [this] {
        controller_.ShopWrapper().ToggleSkip(true, true);
        controller_.ShopWrapper().ToggleShop(true, true);
        watcher_->StartWatching();
    });
}

/// On a tablet the bar would cover the picture's top, which the player can neither pan down nor uncover here.
void TutorialMode::KeepBoardClearOfBar() {
    Gameplay::Vorlin::BoardView& board = manager_->Board();
    const float bar = controller_.ShopWrapper().InnerHeight();
    const float paper = board.GetDrawingModel()->GetViewBox().y * board.DefaultScale();
    // Half of what the paper leaves free is the gap above it. With a height of 1000, paper of 900
    // and a bar of 80, the gap of 50 is too small, so the board moves by 40.
    if ((static_cast<float>(DeviceUtility::Height()) - paper) / 2 < bar) board.Translate({0, -bar / 2});
}

void TutorialMode::Disable() {
    GuidedByNumbersMode::Disable();
    controller_.ShopWrapper().ToggleSkip(false, false);
    controller_.ShopWrapper().ToggleShop(false, false);
}

void TutorialMode::SkipButtonPressed() {
    controller_.Leave();
}

void TutorialMode::ShakeItemAndFocusEmboss(Gameplay::Vorlin::IShopItem& item) {
    if (watcher_->CurrentState() == ByNumbersTutorialWatcher::State::ShopGemTap) {
        ByNumbersMode::ShakeItemAndFocusEmboss(item);
    } else {
        Gameplay::Vorlin::ShopItemExtensions::TryShake(&item, true, false);
    }
}

void TutorialMode::OnStepChanged(const Gameplay::Vorlin::AColorModel::Step& /*step*/) {
    // The cast gives null when there is no current item or it is of another type, and then no step
    // is logged.
    if (const auto* item = dynamic_cast<Gameplay::Vorlin::ShopItem*>(currentItem_.Get()))
        GameAnalytics::LogTutorialStep(*item);
}

void TutorialMode::OnGameFinish() {
    DisableHand();
    controller_.ShopWrapper().ToggleSkip(false, true);
    // Each stage waits for the one before: the tray leaves, the board goes back, the screen darkens, the messages.
    const auto resetBoard = controller_.WhilePlaying([this] {
        manager_->Board().ResetTransformation(controller_.WhilePlaying(
            [this] { controller_.FadeTo(ColorTheme::Dark(), false, [this] { SayGoodbye(); }); }));
    });
    controller_.ShopWrapper().ToggleShop(false, true, [resetBoard](bool) { resetBoard(); });
}

void TutorialMode::SayGoodbye() {
    const MainConfig& config = Facade::MainConfig();
    // `config` refers to the shared settings object, not to a local copy, so the inner callback
    // can still read it after this method has returned.
    controller_.ShowMessage(config.TutoGreatMessage, config.mainTextColor, [this, &config] {
        controller_.ShowMessage(config.TutoDiscoverMessage, config.mainTextColor, [this] { controller_.Leave(); });
    });
}

}  // namespace Pelmar::Vorlin
