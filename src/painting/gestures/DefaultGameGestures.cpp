/*
 * Turns recognised gestures into board events, item events, tray scrolling and viewport changes.
 * The target of a pan is settled once, at its start: current_ then holds the collider, item or
 * tray, and later movements go by that without looking the target up again. Enable must run before
 * the gestures arrive, since it sets the manager and tray they use.
 */
#include "painting/gestures/DefaultGameGestures.hpp"

#include <utility>

#include "painting/events/InteractAtBoardEvent.hpp"
#include "painting/events/ShopEvents.hpp"
#include "painting/gestures/GameGestureCollider.hpp"
#include "painting/gestures/GestureManager.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Gameplay::Vorlin {

void DefaultGameGestures::Enable(GameManager& manager) {
    manager_ = &manager;
    shop_ = manager.GetElement<IShop>();
}

void DefaultGameGestures::OnLongPress(Engine::LongPressGesture& gesture, GameGestureCollider& /*target*/) {
    if (!IsTracking()) RaiseAtBoard(InteractionType::LongPress, gesture);
}

// A locked item hands the press on to the tray overload. That one is empty in this class but
// virtual, so a subclass that overrides it hears presses on locked items too.
void DefaultGameGestures::OnLongPress(Engine::LongPressGesture& gesture, IShopItem& target) {
    if (IsTracking()) return;
    if (target.IsUnlocked()) {
        RaiseAtItem(&target, InteractionType::LongPress, gesture);
    } else {
        OnLongPress(gesture, *shop_);
    }
}

void DefaultGameGestures::OnTap(Engine::TapGesture& gesture, GameGestureCollider& /*target*/) {
    if (!IsTracking()) RaiseAtBoard(InteractionType::Tap, gesture);
}

void DefaultGameGestures::OnTap(Engine::TapGesture& gesture, IShopItem& target) {
    if (IsTracking()) return;
    if (target.IsUnlocked()) {
        RaiseAtItem(&target, InteractionType::Tap, gesture);
    } else {
        OnTap(gesture, *shop_);
    }
}

// Tracking is set before the event is raised, so IsTracking() is already true for whatever runs
// during it.
void DefaultGameGestures::OnPanStart(Engine::PanGesture& gesture, GameGestureCollider& target) {
    if (IsTracking()) return;
    current_ = Handle<GameGestureCollider>(&target);
    RaiseAtBoard(InteractionType::PanBegan, gesture);
}

// A tray that can't be dragged, or a vertical pan, leaves current_ empty, and the movements and
// the end of that pan then do nothing here.
void DefaultGameGestures::OnPanStart(Engine::PanGesture& gesture, IShop& /*target*/) {
    auto* tray = dynamic_cast<IDraggableShop*>(shop_.Get());
    if (!tray || IsTracking() || GestureManager::IsVertical(gesture)) return;
    current_ = Handle<IDraggableShop>(tray);
    tray->StartDragContent(gesture.Focus());
}

// An unlocked item moved by (3, 10) is picked up. Moved by (10, 3) it passes the pan to the tray,
// which scrolls instead; a locked item does so in both cases, though the tray then refuses the
// vertical one.
void DefaultGameGestures::OnPanStart(Engine::PanGesture& gesture, IShopItem& target) {
    if (IsTracking()) return;
    if (target.IsUnlocked() && GestureManager::IsVertical(gesture)) {
        current_ = Handle<IShopItem>(&target);
        RaiseAtItem(&target, InteractionType::PanBegan, gesture);
    } else {
        OnPanStart(gesture, *shop_);
    }
}

void DefaultGameGestures::OnPan(Engine::PanGesture& gesture) {
    if (std::holds_alternative<Handle<GameGestureCollider>>(current_)) {
        RaiseAtBoard(InteractionType::PanExecuting, gesture);
    } else if (const auto* item = std::get_if<Handle<IShopItem>>(&current_)) {
        RaiseAtItem(*item, InteractionType::PanExecuting, gesture);
    } else if (const auto* tray = std::get_if<Handle<IDraggableShop>>(&current_)) {
        // A false result ends the scroll before the finger lifts. Emptying current_ keeps
        // OnPanEnded from stopping the tray a second time, and lets new gestures through from here
        // on.
        if ((*tray)->TryDragContent(gesture.Focus())) return;
        (*tray)->StopDragContent();
        current_ = {};
    }
}

void DefaultGameGestures::OnPanEnded(Engine::PanGesture& gesture) {
    // Emptied before the end is raised, so IsTracking() is already false during that event. With
    // nothing tracked, no branch below matches.
    const auto ended = std::exchange(current_, {});
    if (std::holds_alternative<Handle<GameGestureCollider>>(ended)) {
        RaiseAtBoard(InteractionType::PanEnded, gesture);
    } else if (const auto* item = std::get_if<Handle<IShopItem>>(&ended)) {
        RaiseAtItem(*item, InteractionType::PanEnded, gesture);
    } else if (const auto* tray = std::get_if<Handle<IDraggableShop>>(&ended)) {
        (*tray)->StopDragContent();
    }
}

void DefaultGameGestures::OnScale(Engine::ScaleGesture& gesture) {
    manager_->ScaleViewport(gesture);
}

void DefaultGameGestures::OnScaleEnded(Engine::ScaleGesture& gesture) {
    manager_->ResetViewportScale(gesture);
}

void DefaultGameGestures::OnRotate(Engine::RotateGesture& gesture) {
    manager_->RotateViewport(gesture);
}

// Each phase of a pan gets a fresh event, so slot lists cached for one movement are not reused for
// the next.
void DefaultGameGestures::RaiseAtBoard(InteractionType type, Engine::GestureRecognizer& gesture) {
    EventsManager::Invoke(this, InteractAtBoardEvent(manager_->Board(), type, gesture));
}

void DefaultGameGestures::RaiseAtItem(Handle<IShopItem> item, InteractionType type,
                                      Engine::GestureRecognizer& gesture) {
    EventsManager::Invoke(this, InteractAtShopItemEvent(item, type, gesture));
}

}  // namespace Pelmar::Gameplay::Vorlin
