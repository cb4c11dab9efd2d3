#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/game/modes/GuidedByNumbersMode.hpp"

namespace Pelmar::Vorlin {

/// A picture by numbers: a greeting, then the steps, the magic gem that fills a whole step, and at the end the
/// picture's gems and its replay. In the player's first games a hand helps.
class CustomByNumbersMode final : public GuidedByNumbersMode {
public:
    using Callback = std::function<void()>;

    static constexpr std::string_view kMagicFillMessage = "magic.gem";

    explicit CustomByNumbersMode(GameViewController& controller) : GuidedByNumbersMode(controller) {}

    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    void Disable() override;
    void MagicGemButtonPressed() override;
    void SkipButtonPressed() override;

    /// Empties the current step and fills it again by itself, in the dark. Does nothing between steps or during a fill.
    void AutoFill(Callback callback = {});
    bool IsAutoFilling() const { return fill_ != nullptr; }
    /// Lands every gem and ends a fill or a step change at once, so that what is saved next is whole.
    void Settle();

private:
    /// A running fill. Each link of its chain is tied to it, and so is dropped with it.
    struct Fill : Engine::Object {
        void CutChain() { ExpireHandles(); }

        Callback callback;
    };

    /// Waits for the greeting to go, and for a hidden tray to come back.
    void NextStep() override;
    void OnStepChanged(const Gameplay::Vorlin::AColorModel::Step& step) override;
    void OnGameFinish() override;

    void EndGreeting();
    void TryEnableHand();
    void AutoFocusEmptyEmboss();

    void ClearStep();
    void StartFilling();
    Tween FillEmptySlots(Callback callback);
    void FinishFillAtOnce();
    void EndFill();

    std::unique_ptr<Fill> fill_;
    /// The step change that waits for the tray.
    Tween pendingStep_;
    /// The greeting has gone.
    bool ready_ = false;
};

}  // namespace Pelmar::Vorlin
