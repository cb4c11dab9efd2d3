#pragma once

#include "app/game/tray/VorlinShop.hpp"
#include "painting/modes/FreeMode.hpp"

namespace Pelmar::Vorlin {

class GameViewController;

/// A free creation: the tray holds the player's gems for each shape of the picture, a counter tells how many slots are
/// empty, and the next button shows the picture in the visualize mode, from which the player may come back.
class CustomFreeMode final : public Gameplay::Vorlin::FreeMode, public VorlinShop::IBasicButtonsDelegate {
public:
    explicit CustomFreeMode(GameViewController& controller) : controller_(controller) {}

    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    void Disable() override;
    void NextButtonPressed() override;
    void CounterButtonPressed() override;

private:
    /// Events that were queued before the mode was disabled are not passed on.
    template <class Event, class Handler>
    void Listen(Handler handler);

    void FillShop();
    void CountGems(int change);
    void UpdateShopContent();

    GameViewController& controller_;
    int modelSize_ = 0;
    /// With the gems on their way.
    int placed_ = 0;
    bool listening_ = false;
};

}  // namespace Pelmar::Vorlin
