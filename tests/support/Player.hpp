#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/game/modes/VisualizeMode.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/game/views/MessagePopupView.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/session/GameManager.hpp"
#include "painting/shop/Shop.hpp"
#include "support/HeadlessApp.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Testing {

/// Plays the game that is open, by touches alone. It throws when it cannot go on.
///
///     Player player(*this);
///     player.WaitForGame();
///     player.PaintPicture();
///     player.Validate();
class Player {
public:
    using Slots = Gameplay::Vorlin::BoardView::SlotViews;

    explicit Player(HeadlessApp& app) : app_(app) {}

    static bool IsInGame() { return HeadlessApp::FindScreen<Vorlin::GameViewController>(); }
    static Vorlin::GameViewController& Game() { return *Handle(HeadlessApp::FindScreen<Vorlin::GameViewController>()); }
    static Gameplay::Vorlin::BoardView& Board() { return Game().Manager().Board(); }
    static Vorlin::VorlinShop& Bar() { return Game().ShopWrapper(); }
    /// None while the player is painting.
    static Vorlin::VisualizeMode* Visualizing() {
        return dynamic_cast<Vorlin::VisualizeMode*>(Game().Manager().GameMode());
    }
    static int GemCount() { return static_cast<int>(Board().Pairs().size()); }
    /// The tray's gem of the current step.
    static Vec2 TrayGem() { return Handle(Bar().GetShop().GetFirstSelectedItem())->GetItemPosition(); }

    /// Those of the current step, or in a free game all for which the tray has a gem.
    static Slots PaintableSlots() {
        if (Game().StartGameMode() != Vorlin::GameMode::Free) return Board().GetFilteredEmbosses();
        Slots slots = Board().SlotsToEmbosses(Board().Slots());
        std::erase_if(slots,
                      [](const auto* slot) { return !Bar().GetShop().GetFirstSelectedItemForShape(slot->Type()); });
        return slots;
    }

    /// Until the game has appeared, its greeting has gone and the board has come to rest.
    void WaitForGame() {
        app_.WaitUntil("the game", [] { return IsInGame() && Game().Manager().GameMode(); });
        SkipMessages();
        app_.Advance(kTraySeconds);
        app_.WaitUntil("the board to rest", [] { return !Board().IsFocusing(); });
    }

    void SkipMessages() {
        while (IsInGame() && Game().MessagePopup().IsShowing()) app_.Tap({0, 0});
        app_.Step();
    }

    /// Paints `count` slots or a few more, as far as the step goes, and waits for the gems to land.
    void PaintSome(int count) {
        const int target = GemCount() + std::min(count, static_cast<int>(PaintableSlots().size()));
        while (GemCount() < target) {
            Slots slots = BringSlotsIntoReach();
            slots.resize(std::min<std::size_t>(slots.size(), target - GemCount()));
            const int before = GemCount();
            Stroke(slots);
            app_.WaitUntil("the gems to land", [before] { return GemCount() > before && !HasGemsInFlight(); });
        }
    }

    /// Ends once the next step can be painted, or the finish has begun.
    void PaintStep() {
        PaintSome(static_cast<int>(PaintableSlots().size()));
        if (Board().IsCompleted()) return;
        SkipMessages();
        app_.Advance(kTraySeconds);
    }

    /// By hand, magic steps included. In a free game, as far as the player's gems go.
    void PaintPicture() {
        while (!PaintableSlots().empty()) PaintStep();
    }

    /// One finger over all of them, which does not wait for the gems.
    void Stroke(const Slots& slots) {
        const Vec2 start = slots.front()->GetTransform().Position();
        if (slots.size() == 1) return app_.Tap(start);
        app_.TouchDown(start);
        app_.Step();
        for (const auto* slot : slots) {
            app_.TouchMove(slot->GetTransform().Position());
            app_.Step();
        }
        app_.TouchUp(slots.back()->GetTransform().Position());
        app_.Step();
    }

    /// From a finished picture: skips the replay and the message, and brings up the buttons.
    void ShowButtons() {
        app_.WaitUntil("the finished picture", [] { return Visualizing() && !Visualizing()->IsStarting(); });
        if (Visualizing()->IsInReplay()) {
            TapBackground();
            app_.Advance(kSlideSeconds);
            if (Visualizing()->IsInReplay()) app_.Tap(Bar().SkipButton());
        }
        app_.WaitUntil("the end of the replay", [] { return !Visualizing()->IsInReplay(); });
        SkipMessages();
        app_.Advance(kSlideSeconds);
        if (!Game().CompleteView().IsVisible()) TapBackground();
        app_.WaitUntil("the buttons", [] { return Game().CompleteView().IsVisible(); });
    }

    /// Beside the picture at rest.
    void TapBackground() {
        const Vec2 half = Engine::Screen::SizeInPoints() / 2.f;
        app_.Tap(half.x > half.y ? Vec2{half.x - 60, 0} : Vec2{half.x / 2, 30 - half.y});
    }

    /// These leave the game, and wait until it has gone.
    void Validate() {
        ShowButtons();
        LeaveBy(Game().CompleteView().BtnValidate());
    }
    void GoBack() { LeaveBy(Bar().BackButton()); }
    /// The tutorial hides the back button and offers its skip button instead.
    void LeaveTutorial() { LeaveBy(Bar().SkipButton()); }
    void SkipTutorial() {
        WaitForGame();
        LeaveTutorial();
    }
    void PlayTutorial() {
        WaitForGame();
        PaintPicture();
        WaitForExit(20);
    }

private:
    /// For the tray to slide in and take a new gem, and for a button to slide.
    static constexpr float kTraySeconds = 1;
    static constexpr float kSlideSeconds = 0.45f;

    static bool HasGemsInFlight() {
        return std::ranges::any_of(Board().Slots(), [](const auto* slot) {
            return slot->GetState() == Gameplay::Vorlin::BoardSlotView::STATES::FILLING;
        });
    }

    /// On the screen, below the bar, and of one shape in a free game.
    static Slots SlotsInReach() {
        const Vec2 half = Engine::Screen::SizeInPoints() / 2.f;
        const bool isFree = Game().StartGameMode() == Vorlin::GameMode::Free;
        const Rect reach{-half.x, -half.y, 2 * half.x, 2 * half.y - (isFree ? Bar().Height() : Bar().InnerHeight())};
        Slots slots = PaintableSlots();
        std::erase_if(slots, [&reach](const auto* slot) { return !reach.Contains(slot->GetTransform().Position()); });
        if (isFree && !slots.empty())
            std::erase_if(slots, [shape = slots.front()->Type()](const auto* slot) { return slot->Type() != shape; });
        return slots;
    }

    Slots BringSlotsIntoReach() {
        const Vorlin::GameMode mode = Game().StartGameMode();
        while (mode != Vorlin::GameMode::Tutorial &&
               Board().GetTransform().LocalScale().x > 1.2f * Board().DefaultScale()) {
            app_.Pinch({0, 0}, 200, 120, 0, 0.15f);
            app_.Advance(0.3f);
        }
        if (SlotsInReach().empty()) {
            app_.Tap(mode == Vorlin::GameMode::Free ? HeadlessApp::CenterOf(Bar().CounterButton()) : TrayGem());
            app_.WaitUntil("a slot within reach", [] { return !Board().IsFocusing() && !SlotsInReach().empty(); });
        }
        return SlotsInReach();
    }

    void LeaveBy(const UI::BetterButton& button) {
        // The first press after the board has zoomed by itself only ends the zoom.
        if (HeadlessApp::HoldsTouches()) app_.Tap(button);
        app_.Tap(button);
        WaitForExit(1);
    }

    void WaitForExit(float seconds) {
        app_.WaitUntil(
            "the game to close", [] { return !IsInGame(); }, seconds);
        app_.Settle();
    }

    HeadlessApp& app_;
};

}  // namespace Pelmar::Testing
