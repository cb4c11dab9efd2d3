#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/game/hand/IByNumbersWatchable.hpp"
#include "app/game/tray/VorlinShop.hpp"
#include "painting/modes/ByNumbersMode.hpp"

namespace Pelmar::UI {
class AnimatedTutorialHand;
}

namespace Pelmar::Vorlin {

class GameViewController;
class HandWatcher;

/// What the tutorial and a picture by numbers share on the game screen: the bar's buttons, the hand, and the finish.
class GuidedByNumbersMode : public Gameplay::Vorlin::ByNumbersMode,
                            public IByNumbersWatchable,
                            public VorlinShop::IBasicButtonsDelegate {
public:
    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    void Disable() override;

    std::optional<Vec2> ShopGemPosition() const override;
    std::vector<Vec2> AvaillableSlotPositions() const override;
    Vec2 MagicFillButtonPosition() const override;

protected:
    explicit GuidedByNumbersMode(GameViewController& controller);

    virtual void OnStepChanged(const Gameplay::Vorlin::AColorModel::Step& step) = 0;
    virtual void OnGameFinish() = 0;

    /// Adds the hand to the screen, for `watcher` to drive.
    void InitHand(HandWatcher& watcher);
    void DisableHand();

    GameViewController& controller_;

private:
    Handle<UI::AnimatedTutorialHand> tutorialHand_;
    Handle<HandWatcher> handWatcher_;
    bool enabled_ = false;
};

}  // namespace Pelmar::Vorlin
