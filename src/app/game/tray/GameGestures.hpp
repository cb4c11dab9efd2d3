#pragma once

#include "app/game/Painting.hpp"
#include "painting/gestures/DefaultGameGestures.hpp"

namespace Pelmar::Vorlin {

class GameViewController;

/// The default gestures, and a swipe up or down over the bar that puts the tray away or brings it back.
class GameGestures final : public Painting::DefaultGameGestures {
public:
    explicit GameGestures(GameViewController& controller) : controller_(controller) {}

    void OnPanStart(Engine::PanGesture& gesture, Painting::GameGestureCollider& target) override;
    void OnPanStart(Engine::PanGesture& gesture, Painting::IShop& target) override;
    /// A downward pan takes the gem, and leaves the tray.
    void OnPanStart(Engine::PanGesture& gesture, Painting::IShopItem& target) override;

private:
    bool TryToggleShop(const Engine::PanGesture& gesture);

    GameViewController& controller_;
};

}  // namespace Pelmar::Vorlin
