/*
 * Routes taps, long presses and pan starts by what lies under the touch, calling the handler's
 * overload for an item, the tray or the board's collider, and dropping a touch that hits none of
 * them.
 */
#include "painting/gestures/GameGestureAdapter.hpp"

#include "engine/scene/SceneObject.hpp"
#include "painting/gestures/GameGestureCollider.hpp"
#include "painting/gestures/GestureManager.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/IShop.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

// The order of the tests matters: the tray is a child of the collider, so looking for the collider
// first would send touches on the tray to the board. The visitor must accept all three types,
// which the generic lambdas below do by overload.
template <class Visitor>
void VisitTouchedTarget(const GameManager& manager, const Engine::GestureRecognizer& gesture, Visitor visit) {
    const Engine::SceneObject* touched = manager.gestureManager.GetTouchedObject(gesture);
    if (!touched) return;
    if (auto* item = touched->FindInParents<IShopItem>()) {
        visit(*item);
    } else if (auto* shop = touched->FindInParents<IShop>()) {
        visit(*shop);
    } else if (auto* collider = touched->FindInParents<GameGestureCollider>()) {
        visit(*collider);
    }
}

}  // namespace

void GameGestureAdapter::OnLongPress(Engine::LongPressGesture& gesture) {
    VisitTouchedTarget(manager_, gesture, [&](auto& target) { next_->OnLongPress(gesture, target); });
}

void GameGestureAdapter::OnTap(Engine::TapGesture& gesture) {
    VisitTouchedTarget(manager_, gesture, [&](auto& target) { next_->OnTap(gesture, target); });
}

void GameGestureAdapter::OnPanStart(Engine::PanGesture& gesture) {
    VisitTouchedTarget(manager_, gesture, [&](auto& target) { next_->OnPanStart(gesture, target); });
}

}  // namespace Pelmar::Gameplay::Vorlin
