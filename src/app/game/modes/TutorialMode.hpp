#pragma once

#include "app/game/modes/GuidedByNumbersMode.hpp"

namespace Pelmar::Vorlin {

class ByNumbersTutorialWatcher;

/// The first picture: a welcome, a hand that shows each gesture, a skip button in place of the back button, and two
/// messages that end the game. The player cannot move the board.
class TutorialMode final : public GuidedByNumbersMode {
public:
    explicit TutorialMode(GameViewController& controller);

    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    void Disable() override;
    void SkipButtonPressed() override;

private:
    /// The board zooms only when the hand asks for that tap.
    void ShakeItemAndFocusEmboss(Gameplay::Vorlin::IShopItem& item) override;
    void OnStepChanged(const Gameplay::Vorlin::AColorModel::Step& step) override;
    void OnGameFinish() override;
    void KeepBoardClearOfBar();
    void SayGoodbye();

    Handle<ByNumbersTutorialWatcher> watcher_;
};

}  // namespace Pelmar::Vorlin
