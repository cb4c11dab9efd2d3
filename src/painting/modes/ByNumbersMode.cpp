/*
 * Runs a game in which the picture is painted one gem at a time, in the order of the colour
 * model's steps. The start event opens the first unfinished step, each gem added to the board
 * counts towards it, and a full step leads to the next until the finish event goes out. A pan on
 * the board either paints or moves the view, and a pan on a shop item drags its gem. Enable must
 * come before everything else, as the other methods use the manager and shop it stores.
 */
#include "painting/modes/ByNumbersMode.hpp"

#include <functional>

#include "core/device/DeviceUtility.hpp"
#include "engine/runtime/Log.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/board/GemExtensions.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/events/InteractAtBoardEvent.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/model/ACreation.hpp"
#include "painting/model/ModelError.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/AudioPlayer.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Gameplay::Vorlin {

void ByNumbersMode::Enable(GameManager& manager) {
    manager_ = &manager;
    shop_ = dynamic_cast<IGrowableShop*>(manager.GetElement<IShop>());
    Log::Assert(static_cast<bool>(shop_), "IShop is not implementing IGrowableShop, required to use this game mode.");
    const ColorModelPtr& colorModel = manager.creation->GetColorModel();
    // Thrown before any handler is registered, so a failure here leaves no listeners behind.
    if (!colorModel) throw ModelError("The creation has no colour model to paint by numbers");
    // Once only: the current step points into the list.
    if (steps_.steps.empty()) steps_ = colorModel->GetSteps();

    manager.ListenToThisGame<GameStartEvent>(kHandlers, *this, [this](const GameStartEvent&) { NextStep(); });
    manager.ListenToThisGame<BoardGemAddedEvent>(kHandlers, *this, [this](const BoardGemAddedEvent&) { OnGemAdded(); });
    manager.ListenToThisGame<InteractAtBoardEvent>(kHandlers, *this,
                                                   std::bind_front(&ByNumbersMode::OnInteractAtBoard, this));
    manager.ListenToThisGame<InteractAtShopItemEvent>(kHandlers, *this,
                                                      std::bind_front(&ByNumbersMode::OnInteractAtShopItem, this));
}

void ByNumbersMode::Disable() {
    EventsManager::UnregisterEvents(kHandlers, *this);
    // Ends a gesture still under way, whose closing event would no longer be heard.
    ResetPanState();
}

bool ByNumbersMode::IsStepOver() const {
    // While this tween is set the step stays open, whatever the count.
    if (autoFillTween_) return false;
    return !currentStep_ || placed_ >= std::ssize(currentStep_->placements);
}

void ByNumbersMode::ResetPanState() {
    // Also reached after a tap or a pan that grabbed nothing, so DropShopItem has to accept an
    // item that is not in hand.
    if (currentItem_) manager_->DropShopItem(*currentItem_);
    manager_->StopPaintEffect();
    painting_ = moving_ = false;
}

void ByNumbersMode::OnGemAdded() {
    // Adds to the count that NextStep took from the saved progress.
    ++placed_;
    if (IsStepOver()) NextStep();
}

void ByNumbersMode::NextStep() {
    // A gem still in the player's hand would otherwise be dropped into a slot of the new step, and count for it.
    manager_->ReturnShopItem();
    // Must happen before BeginStep replaces currentItem_, or the old item would stay selected and
    // could still be grabbed.
    ShopItemExtensions::TrySetSelected(currentItem_.Get(), false);

    // With no current step this gives the first one, so the same method also starts the game.
    currentStep_ = steps_.Next(currentStep_);
    if (!currentStep_) {
        manager_->SaveProgress();
        EventsManager::Invoke<GameFinishEvent>(this);
        return;
    }

    // Resumes a saved picture: if 5 of a step's 12 gems are recorded, 7 more complete it.
    placed_ = manager_->creation->GemProgress(currentStep_->key);
    if (IsStepOver()) {
        // A step that is already complete still gets its numbered item in the shop, but is neither
        // selected nor announced. If steps 1 and 2 are done, the recursion adds both items and
        // then begins step 3.
        ShopItemExtensions::TrySetIndex(&shop_->SilentAdd(currentStep_->key, ShopItemType::GEM, false), StepNumber());
        NextStep();
    } else {
        BeginStep();
    }
}

int ByNumbersMode::StepNumber() const {
    // Players see steps counted from 1. There must be a current step.
    return steps_.GetIndex(*currentStep_) + 1;
}

void ByNumbersMode::BeginStep() {
    const AColorModel::Step& step = *currentStep_;
    currentItem_ = &shop_->Add(step.key, ShopItemType::GEM, false);
    ShopItemExtensions::TrySetIndex(currentItem_.Get(), StepNumber());
    ShopItemExtensions::TrySetSelected(currentItem_.Get(), true);

    BoardView& board = manager_->Board();
    board.SetFilters(step.placements);
    board.AddNumbers(step.placements, StepNumber(), Gems::GemDB::GetGemInfos(step.key).colors.text);
    manager_->GetPaintEngine().SetGemIDForVFX(step.key);

    // Progress is saved before the step is announced, so listeners run after the save.
    manager_->SaveProgress();
    stepChanged_.Raise(step);
    EventsManager::Invoke(this, NextStepEvent{{}, step});
}

void ByNumbersMode::OnInteractAtBoard(const InteractAtBoardEvent& event) {
    switch (event.interactionType) {
        case InteractionType::PanBegan:
            return BeginPan(event);
        case InteractionType::PanExecuting:
            return ContinuePan(event);
        case InteractionType::PanEnded:
            // Has to come before ResetPanState, which clears moving_.
            if (moving_ && canMove_) manager_->StopMoveViewport(*event.gesture);
            return ResetPanState();
        case InteractionType::Tap:
            TapBoard(event);
            return ResetPanState();
        case InteractionType::LongPress:
            return;
    }
}

void ByNumbersMode::BeginPan(const InteractAtBoardEvent& event) {
    // One finger that starts on a slot of the filter paints; any other pan moves the view. If
    // moving is not allowed, both flags stay false and the rest of the pan does nothing.
    if (currentItem_ && event.touchCount == 1 && !event.FilteredEmbosses().empty()) {
        manager_->StartPaintSlot(*event.FilteredEmbosses().front(), *currentItem_);
        manager_->StartPaintEffect();
        painting_ = true;
    } else if (canMove_) {
        event.board->StopFocus();
        moving_ = true;
    }
}

void ByNumbersMode::ContinuePan(const InteractAtBoardEvent& event) {
    // A second finger turns painting into moving for the rest of the pan, as only BeginPan sets
    // painting_. The check comes before the painting below, so the event that brings the second
    // finger paints nothing.
    if (painting_ && event.touchCount == 2) {
        manager_->StopPaintEffect();
        painting_ = false;
        moving_ = true;
    }
    if (painting_ && currentItem_) manager_->PaintSlots(event.FilteredEmbosses(), *currentItem_);
    if (moving_ && canMove_) manager_->MoveViewport(*event.gesture);
}

void ByNumbersMode::TapBoard(const InteractAtBoardEvent& event) {
    // An open slot takes precedence; failing that, a tap on a gem already placed only shakes it.
    if (currentItem_ && !event.FilteredEmbosses().empty()) {
        manager_->PaintSlot(*event.FilteredEmbosses().front(), *currentItem_);
        AudioPlayer::PlayGemClick(*manager_->Context().gameplay);
        DeviceUtility::PlayHapticFeedback();
    } else if (!event.Pairs().empty()) {
        GemExtensions::Shake(manager_->Context(), *event.Pairs().front().gem, true, true);
        DeviceUtility::PlayHapticFeedback();
    }
}

void ByNumbersMode::OnInteractAtShopItem(const InteractAtShopItemEvent& event) {
    switch (event.interactionType) {
        case InteractionType::PanBegan:
            // A refused grab is not remembered, so the drag and drop calls that follow still reach
            // the manager.
            TryGrabShopItem(*event.shopItem, event.focus);
            return;
        case InteractionType::PanExecuting:
            return manager_->DragShopItem(event.focus);
        case InteractionType::PanEnded:
            return manager_->DropShopItem(*event.shopItem);
        case InteractionType::Tap:
            return ShakeItemAndFocusEmboss(*event.shopItem);
        case InteractionType::LongPress:
            return;
    }
}

bool ByNumbersMode::TryGrabShopItem(IShopItem& item, Vec2 screenPoint) {
    // NextStep and BeginStep keep only the current step's item selected, so the gems of finished
    // steps just shake.
    if (!item.IsSelected()) {
        ShopItemExtensions::TryShake(&item, false, false);
        return false;
    }
    manager_->GrabShopItem(item, screenPoint);
    DeviceUtility::PlayHapticFeedback();
    return true;
}

void ByNumbersMode::ShakeItemAndFocusEmboss(IShopItem& item) {
    // Only the current step's item moves the view to an empty slot, but a tap shakes whichever
    // item it hits.
    if (item.IsSelected()) {
        DeviceUtility::PlayHapticFeedback();
        manager_->FocusEmptyEmboss(false);
    }
    ShopItemExtensions::TryShake(&item, true, true);
}

}  // namespace Pelmar::Gameplay::Vorlin
