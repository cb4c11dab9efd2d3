#pragma once

#include <cstddef>
#include <span>

#include "app/game/hand/HandWatcher.hpp"

namespace Pelmar::Vorlin {

/// The hand of the tutorial. In each of the first three steps it drags a gem to a slot and then paints over the others;
/// in the fourth it taps the tray's gem and then a slot. It moves on when the player has done as it shows.
class ByNumbersTutorialWatcher final : public HandWatcher {
public:
    enum class State { None, DragGem, Paint, ShopGemTap, GemTap };

    State CurrentState() const { return currentState_; }

private:
    void RegisterListeners() override;
    void Demonstrate() override;

    /// Does nothing in any other state than `done`.
    void NextState(State done);
    void NextStep();
    void UpdateTutorialStep();
    void Drag(Vec2 from, std::span<const Vec2> path, float duration, Ease ease);

    std::size_t currentStep_ = 0;
    std::size_t currentStateIndex_ = 0;
    State currentState_ = State::DragGem;
};

}  // namespace Pelmar::Vorlin
