#pragma once

#include "painting/gestures/DefaultGameGestures.hpp"

namespace Pelmar::Vorlin {

class GameViewController;

/// The default gestures, and a swipe up or down over the bar that puts the tray away or brings it back.
class GameGestures final : public Gameplay::Vorlin::DefaultGameGestures {
public:
    explicit GameGestures(GameViewController& controller) : controller_(controller) {}

    void OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::GameGestureCollider& target) override;
    void OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::IShop& target) override;
    /// A downward pan takes the gem, and leaves the tray.
    void OnPanStart(Engine::PanGesture& gesture, Gameplay::Vorlin::IShopItem& target) override;

private:
    bool TryToggleShop(const Engine::PanGesture& gesture);

    GameViewController& controller_;
};

}  // namespace Pelmar::Vorlin
