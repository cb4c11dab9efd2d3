/*
 * Offers a starting pan to the shop bar before the default handlers, which get it only if the bar
 * does not take it; on a shop item, only an upward pan is offered.
 */
#include "app/game/tray/GameGestures.hpp"

#include "app/game/screen/GameViewController.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/rendering/Screen.hpp"
#include "painting/gestures/GestureManager.hpp"

namespace Pelmar::Vorlin {

void GameGestures::OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::GameGestureCollider& target) {
    if (!TryToggleShop(gesture)) DefaultGameGestures::OnPanStart(gesture, target);
}

void GameGestures::OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::IShop& target) {
    if (!TryToggleShop(gesture)) DefaultGameGestures::OnPanStart(gesture, target);
}

void GameGestures::OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::IShopItem& target) {
    const bool upwards = gesture.Distance().y > 0;
    if (!upwards || !TryToggleShop(gesture)) DefaultGameGestures::OnPanStart(gesture, target);
}

bool GameGestures::TryToggleShop(const Engine::PanGesture& gesture) {
    VorlinShop& bar = controller_.ShopWrapper();
    const float belowTop = static_cast<float>(Engine::Screen::Height()) - gesture.Focus().y;
    // Focus is measured from the bottom, hence the subtraction. On a screen 2000 high, a focus at
    // 1900 is 100 below the top, within a bar of 60 scaled by 2.
    if (!Gameplay::Vorlin::GestureManager::IsVertical(gesture) ||
        belowTop > bar.InnerHeight() * DeviceUtility::ScaleFactor())
        return false;
    bar.ToggleShop(gesture.Distance().y < 0, true);
    return true;
}

}  // namespace Pelmar::Vorlin
