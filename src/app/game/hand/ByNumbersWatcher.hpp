#pragma once

#include "app/game/hand/HandWatcher.hpp"
#include "painting/events/GameEvents.hpp"

namespace Pelmar::Vorlin {

/// The hand of the player's first games. It taps the tray's gem when nothing has happened for a while and the magic gem
/// on a magic step, and it pinches when the board zooms by itself.
class ByNumbersWatcher final : public HandWatcher {
public:
    enum class State { None, DisplayFocusHelp, WaitForUserActivity, DisplayMagicFillHelp };

    State CurrentState() const { return currentState_; }

private:
    void RegisterListeners() override;
    void Demonstrate() override;

    void SwitchToState(State state);
    void OnNextStep(bool magicFill);
    void OnEmbossFocus(const Gameplay::Vorlin::EmbossFocusEvent& event);

    State currentState_ = State::WaitForUserActivity;
};

}  // namespace Pelmar::Vorlin
