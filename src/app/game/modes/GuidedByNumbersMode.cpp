/*
 * Connects a game by numbers to the screen's tray and to the tutorial hand. The mode itself is
 * what the hand's watcher asks for positions, so the watcher has to stop before the mode lets go
 * of the hand. Derived modes supply the reactions to a new step and to the finish.
 */
#include "app/game/modes/GuidedByNumbersMode.hpp"

#include "app/game/hand/HandWatcher.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/IShopItem.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Vorlin {

GuidedByNumbersMode::GuidedByNumbersMode(GameViewController& controller) : controller_(controller) {
    // Subscribed once for the mode's whole life, not on each Enable. The virtual call is made only
    // when a step changes, so it reaches the derived class.
    stepChanged_.Subscribe(*this, [this](const Gameplay::Vorlin::AColorModel::Step& step) { OnStepChanged(step); });
}

void GuidedByNumbersMode::Enable(Gameplay::Vorlin::GameManager& manager) {
    ByNumbersMode::Enable(manager);
    enabled_ = true;
    manager.ListenToThisGame<Gameplay::Vorlin::GameFinishEvent>(kHandlers, *this,
                                                                [this](const Gameplay::Vorlin::GameFinishEvent&) {
                                                                    // A finish event that arrives after Disable is
                                                                    // ignored.
                                                                    if (enabled_) OnGameFinish();
                                                                });
    controller_.ShopWrapper().SetBasicButtonsDelegate(this);
    controller_.ToggleHowToPlay(false);
}

void GuidedByNumbersMode::Disable() {
    enabled_ = false;
    controller_.ShopWrapper().SetBasicButtonsDelegate(nullptr);
    ByNumbersMode::Disable();
    DisableHand();
}

std::optional<Vec2> GuidedByNumbersMode::ShopGemPosition() const {
    if (!currentItem_) return std::nullopt;
    return currentItem_->GetItemPosition();
}

std::vector<Vec2> GuidedByNumbersMode::AvaillableSlotPositions() const {
    std::vector<Vec2> positions;
    // Positions are read at the time of the call, so callers should ask again for each
    // demonstration.
    for (const Gameplay::Vorlin::BoardSlotView* slot : manager_->Board().GetFilteredEmbosses()) {
        positions.push_back(slot->GetTransform().Position());
    }
    return positions;
}

Vec2 GuidedByNumbersMode::MagicFillButtonPosition() const {
    const Rect button = controller_.ShopWrapper().MagicGemButton().GetLayoutRect().WorldBounds();
    return {button.Center().x, button.Min().y};
}

void GuidedByNumbersMode::InitHand(HandWatcher& watcher) {
    tutorialHand_ = &controller_.CreateAndAddTutorialHand();
    handWatcher_ = &watcher;
    // Dereferences the manager, so the mode has to be enabled first.
    watcher.Init(*tutorialHand_, *this, *manager_);
}

void GuidedByNumbersMode::DisableHand() {
    // Having no hand is normal, as a derived mode may decide not to add one. Clearing the handle
    // below makes a repeated call harmless too.
    if (!tutorialHand_) return;
    // Comes before the hand is destroyed, because stopping still starts a fade on it.
    handWatcher_->StopWatching();
    tutorialHand_->Owner().Destroy();
    tutorialHand_ = nullptr;
}

}  // namespace Pelmar::Vorlin
