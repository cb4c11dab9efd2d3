/*
 * Turns touches on the board and the tray into painting, removing or moving. What a pan touches
 * first decides which of the three flags is set; the pan then acts by that flag and clears it,
 * with the filters and the effect, when it ends. A tap does the same within one call. The tray's
 * selection decides what an empty slot receives. `Enable` must run first, as the rest relies on
 * the manager and the shop that it stores.
 */
#include "painting/modes/FreeMode.hpp"

#include <functional>

#include "core/device/DeviceUtility.hpp"
#include "engine/runtime/Log.hpp"
#include "gems/views/Gem.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/events/InteractAtBoardEvent.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/settings/AudioPlayer.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Gameplay::Vorlin {

void FreeMode::Enable(GameManager& manager) {
    manager_ = &manager;
    shop_ = dynamic_cast<IScrollableShop*>(manager.GetElement<IShop>());
    Log::Assert(static_cast<bool>(shop_), "Shop is not implementing IScrollableShop, FreeMode can't start.");

    manager.ListenToThisGame<ShopItemGrabEvent>(kHandlers, *this, [this](const ShopItemGrabEvent& event) {
        manager_->Board().SetFiltersFromType(event.shopItem->GetGemInfos().GetShapeType());
    });
    manager.ListenToThisGame<InteractAtBoardEvent>(kHandlers, *this,
                                                   std::bind_front(&FreeMode::OnInteractAtBoard, this));
    manager.ListenToThisGame<InteractAtShopItemEvent>(kHandlers, *this,
                                                      std::bind_front(&FreeMode::OnInteractAtShopItem, this));
}

// Unregisters under the same key and owner that `Enable` used, then ends whatever stroke is still
// open.
void FreeMode::Disable() {
    EventsManager::UnregisterEvents(kHandlers, *this);
    ResetPanState();
}

void FreeMode::ResetPanState() {
    if (currentItem_) manager_->DropShopItem(*currentItem_);
    currentItem_ = nullptr;
    manager_->ReturnShopItem();
    // Reached from `Disable` too, when there may be no board left.
    if (manager_->HasBoard()) manager_->Board().ClearFilters();
    manager_->StopPaintEffect();
    moving_ = painting_ = removing_ = false;
}

void FreeMode::SetSelectedForType(IShopItem& item, bool shake) {
    // The old item is deselected first. When it is `item` itself, the next line selects it again;
    // the other way round it would end up unselected.
    ShopItemExtensions::TrySetSelected(shop_->GetFirstSelectedItemForShape(item.GetGemInfos().GetShapeType()), false);
    ShopItemExtensions::TrySetSelected(&item, true);
    if (shake) ShopItemExtensions::TryShake(&item, true, true);
}

void FreeMode::AddGem(BoardSlotView& slot, BoardView& board) {
    currentItem_ = shop_->GetFirstSelectedItemForShape(slot.Type());
    // Without a selected item no flag is set, so the rest of the stroke does nothing, and a second
    // finger does not turn it into a move either.
    if (!currentItem_) return;
    board.SetFiltersFromType(slot.Type());
    manager_->GetPaintEngine().SetGemIDForVFX(currentItem_->GetGemId());
    manager_->StartPaintSlot(slot, *currentItem_);
    manager_->StartPaintEffect();
    painting_ = true;
}

void FreeMode::RemoveGem(const BoardViewPair& pair, BoardView& board, bool pan) {
    board.SetFiltersFromGemId(pair.gem->ID());
    manager_->RemovePair(pair, pan);
    removing_ = true;
}

void FreeMode::OnInteractAtBoard(const InteractAtBoardEvent& event) {
    switch (event.interactionType) {
        case InteractionType::PanBegan:
            return BeginPan(event);
        case InteractionType::PanExecuting:
            return ContinuePan(event);
        case InteractionType::PanEnded:
            // Has to come before the reset, which clears `moving_`.
            if (moving_) manager_->StopMoveViewport(*event.gesture);
            return ResetPanState();
        case InteractionType::LongPress:
            if (!event.Slots().empty()) PickItemOf(*event.Slots().front(), *event.board);
            return;
        case InteractionType::Tap:
            if (!event.Slots().empty()) TapSlot(*event.Slots().front(), *event.board);
            // `AddGem` and `RemoveGem` leave a stroke open, with its flag, filters and effect, and
            // a tap has no later event to end it.
            return ResetPanState();
    }
}

// Several fingers, or one that is on no slot, move the board. A slot that is neither empty nor
// part of a pair starts nothing.
void FreeMode::BeginPan(const InteractAtBoardEvent& event) {
    BoardView& board = *event.board;
    if (event.touchCount != 1 || event.Slots().empty()) {
        board.StopFocus();
        moving_ = true;
    } else if (BoardSlotView& slot = *event.Slots().front(); slot.IsEmpty()) {
        AddGem(slot, board);
    } else if (const auto pair = board.TryGetPairFromSlot(slot)) {
        RemoveGem(*pair, board, true);
    }
}

void FreeMode::ContinuePan(const InteractAtBoardEvent& event) {
    // A second finger turns a stroke into a move for good: lifting it again does not resume the
    // painting, as `painting_` and `removing_` are set only where a stroke begins.
    if ((painting_ || removing_) && event.touchCount == 2) {
        manager_->StopPaintEffect();
        painting_ = removing_ = false;
        moving_ = true;
    }
    if (painting_ && currentItem_) {
        manager_->PaintSlots(event.FilteredEmbosses(), *currentItem_);
    } else if (removing_) {
        manager_->RemovePairs(event.FilteredPairs(), true);
    } else if (moving_) {
        manager_->MoveViewport(*event.gesture);
    }
}

void FreeMode::TapSlot(BoardSlotView& slot, BoardView& board) {
    if (slot.IsEmpty()) {
        AddGem(slot, board);
        AudioPlayer::PlayGemClick(*manager_->Context().gameplay);
        DeviceUtility::PlayHapticFeedback();
    } else if (const auto pair = board.TryGetPairFromSlot(slot)) {
        RemoveGem(*pair, board, false);
        DeviceUtility::PlayHapticFeedback();
    }
}

// On a placed gem this selects its item in the tray; on an empty slot it points out the item that
// a stroke would paint with.
void FreeMode::PickItemOf(BoardSlotView& slot, BoardView& board) {
    IShopItem* item = nullptr;
    if (slot.IsEmpty()) {
        item = shop_->GetFirstSelectedItemForShape(slot.Type());
    } else if (const auto pair = board.TryGetPairFromSlot(slot)) {
        item = shop_->Find(*pair->gem);
    }
    // No selected item for the shape, or none in the tray for this gem: the press is ignored.
    if (!item) return;
    SetSelectedForType(*item, true);
    shop_->ScrollTo(*item);
    // So that the same touch does not go on as a stroke.
    manager_->gestureManager.Reset();
    DeviceUtility::PlayHapticFeedback();
}

void FreeMode::OnInteractAtShopItem(const InteractAtShopItemEvent& event) {
    IShopItem& item = *event.shopItem;
    switch (event.interactionType) {
        case InteractionType::PanBegan:
            // A dragged item becomes the selected one of its shape, so later strokes on the board
            // paint with it.
            SetSelectedForType(item, false);
            manager_->GrabShopItem(item, event.focus);
            return DeviceUtility::PlayHapticFeedback();
        case InteractionType::PanExecuting:
            return manager_->DragShopItem(event.focus);
        case InteractionType::PanEnded:
            return manager_->DropShopItem(item);
        case InteractionType::Tap:
            SetSelectedForType(item, true);
            return DeviceUtility::PlayHapticFeedback();
        case InteractionType::LongPress:
            return;
    }
}

}  // namespace Pelmar::Gameplay::Vorlin
