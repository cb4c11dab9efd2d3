#pragma once

#include <string_view>

#include "app/game/tray/VorlinShop.hpp"
#include "app/game/views/GameCompleteView.hpp"
#include "painting/session/IGameMode.hpp"

namespace Pelmar::Gameplay::Vorlin {
struct InteractAtBoardEvent;
}

namespace Pelmar::Vorlin {

class GameViewController;

/// Shows a finished creation in the dark: its replay, what it symbolises, and the buttons to share it and to leave.
class VisualizeMode final : public Gameplay::Vorlin::IGameMode,
                            public GameCompleteView::IBasicButtonsDelegate,
                            public VorlinShop::IBasicButtonsDelegate {
public:
    /// What the top left button does.
    enum class SpecificButton { Replay, BackToGame };

    static constexpr std::string_view kHandlers = "vorlin-visualize";

    VisualizeMode(GameViewController& controller, SpecificButton preset, bool autoReplay);

    void Enable(Gameplay::Vorlin::GameManager& manager) override;
    void Disable() override;

    void ConfigSpecificButtonPressed() override;
    void ValidateButtonPressed() override;
    void SwitchColorButtonPressed() override;
    void RecordButtonPressed() override;
    void ShareButtonPressed() override;
    void SkipButtonPressed() override;

    /// Hides the buttons, which a tap on the background brings back.
    void Replay(bool showMessage);
    /// The first fade is still running.
    bool IsStarting() const { return starting_; }
    bool IsInReplay() const { return isInReplay_; }

private:
    void EndStart();
    void EndReplay(bool showMessage);
    void ShowSkipButton(bool show);
    void OnInteractAtBoard(const Gameplay::Vorlin::InteractAtBoardEvent& event);
    void OnTap(const Gameplay::Vorlin::InteractAtBoardEvent& event);
    void ResetPanState();

    GameViewController& controller_;
    SpecificButton preset_;
    bool autoReplay_;
    Color theme_;
    /// None while the mode is disabled.
    Handle<Gameplay::Vorlin::GameManager> manager_;
    bool starting_ = true;
    bool isInReplay_ = false;
    bool showSkipButton_ = false;
    bool moving_ = false;
};

}  // namespace Pelmar::Vorlin
