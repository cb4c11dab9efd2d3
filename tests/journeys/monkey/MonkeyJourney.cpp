#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/calendar/DateGridView.hpp"
#include "app/screens/grid/CategoryGridView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "journeys/monkey/Monkey.hpp"
#include "support/AppTest.hpp"
#include "support/Player.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/presentation/BlurEffectView.hpp"
#include "ui/tabbar/TabBarItem.hpp"
#include "ui/tabbar/TabBarViewController.hpp"

namespace Pelmar::Testing {
namespace {

/// A short run in each build; `VORLIN_MONKEY_EVENTS=1000000` (and `VORLIN_MONKEY_SEED`) make a long one by hand.
int EventsFromEnvironment(int otherwise) {
    const char* events = std::getenv("VORLIN_MONKEY_EVENTS");
    return events ? std::atoi(events) : otherwise;
}

std::optional<std::uint32_t> SeedFromEnvironment() {
    const char* seed = std::getenv("VORLIN_MONKEY_SEED");
    if (!seed) return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
}

struct MonkeyRun {
    const char* name;
    std::uint32_t seed;
    Engine::ScreenSettings screen;
    Tutorial tutorial;
};

class MonkeyJourney : public AppTest {
protected:
    static constexpr int kEventsEachRun = 500;
    /// Long enough for any screen, popup or replay that the monkey set going to come to an end.
    static constexpr float kCalmSeconds = 20;

    /// Touches and keys until one goes wrong; the last event is named.
    void Play(const MonkeyRun& run, int events) {
        std::cerr << "Monkey " << run.name << ": seed " << run.seed << ", " << events << " events\n";
        Monkey monkey(*this, run.seed);
        for (int event = 0; event < events; ++event) {
            monkey.Act();
            const auto& fatal = Engine::FatalError::Reason();
            const auto errors = log.TakeErrors();
            // A link that is no link is passed over with a warning, as the game should.
            log.TakeWarnings();
            ASSERT_TRUE(!fatal && errors.empty())
                << "after event " << event << " of seed " << run.seed << ": " << (fatal ? *fatal : errors.front());
        }
        monkey.LiftFingers();
    }

    /// The newest screen that nothing covers, unless it is the tabs. A popup whose presenter has gone counts too.
    static UI::UIViewController* TopScreen() {
        const auto screens = UI::ScreenKeeper::Current().Screens();
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            UI::UIViewController* presenter = (*screen)->PresentingViewController();
            if ((*screen)->IsDismissed() || (*screen)->PresentedViewController() ||
                dynamic_cast<UI::TabBarViewController*>(*screen) ||
                dynamic_cast<UI::TabBarViewController*>(presenter)) {
                continue;
            }
            return *screen;
        }
        return nullptr;
    }

    /// Taps the button by which the player closes that screen: the game's own way out, a popup's only or cancelling
    /// button, a grid's back button, or else the cross of the blurred backdrop.
    void TapTheWayOut(UI::UIViewController& screen) {
        const Engine::SceneObject& view = screen.MainView().Owner();
        if (dynamic_cast<Vorlin::GameViewController*>(&screen)) {
            if (!Player::Visualizing()) return Tap(Player::Bar().BackButton());
            Player(*this).ShowButtons();
            return Tap(Player::Game().CompleteView().BtnValidate());
        }
        if (dynamic_cast<Vorlin::InfoPopupViewController*>(&screen) ||
            dynamic_cast<Vorlin::ConfirmationPopupViewController*>(&screen) ||
            dynamic_cast<Vorlin::CollectedGemRecapPopupViewController*>(&screen)) {
            // The confirmation's first button cancels.
            return Tap(*view.FindInChildren<UI::PelmarButton>());
        }
        if (const auto* grid = view.FindInChildren<Vorlin::CategoryGridView>()) return Tap(grid->BackButton());
        if (const auto* calendar = view.FindInChildren<Vorlin::DateGridView>()) return Tap(calendar->BackButton());
        const std::vector<UI::BlurEffectView*> backdrops = FindAll<UI::BlurEffectView>();
        if (backdrops.empty()) throw std::runtime_error("No button closes " + Engine::NameOf(typeid(screen)).shortName);
        Tap(*backdrops.back()->Owner().FindInChildren<UI::BetterButton>());
    }

    /// Newest first, by their buttons, as the player would close them; the tabs stay. A screen that a few taps on its
    /// button do not close stops the test.
    void CloseAllByTheirButtons() {
        constexpr int kMostScreens = 20;
        constexpr int kTaps = 3;
        constexpr float kSecondsToClose = 2;
        for (int closed = 0; UI::UIViewController* top = TopScreen(); ++closed) {
            const std::string name = Engine::NameOf(typeid(*top)).shortName;
            ASSERT_LT(closed, kMostScreens) << "screens keep coming, the last " << name;
            const Handle<UI::UIViewController> screen = top;
            const auto gone = [&screen] { return !screen || screen->IsDismissed(); };
            for (int tap = 0; tap < kTaps && !gone(); ++tap) {
                TapTheWayOut(*screen.Get());
                if (!StepUntil(gone, kSecondsToClose))
                    std::cerr << "The " << name << " did not close at tap " << tap + 1 << "\n";
            }
            ASSERT_TRUE(gone()) << "the " << name << " does not answer its button";
            Settle();
        }
    }

    void PlayAndCloseEverything(const MonkeyRun& run, int events) {
        Start([] {});
        Restart(run.screen);
        Launch(run.tutorial);
        // The tabs show from the first gem on, which the monkey may never finish a picture for.
        Vorlin::VorlinDB::UnlockGems({Vorlin::Drawing::Get("fox_001")->GetFirstByNumbers()->GetSteps().GetGemIds()});
        Play(run, events);
        if (HasFatalFailure()) return;
        ExpectTheTabsStillAnswer();
    }

    /// Whatever the monkey left open, the way back to the tabs and the tabs themselves still answer touches.
    void ExpectTheTabsStillAnswer() {
        Advance(kCalmSeconds);
        if (Player::IsInGame() && Player::Game().StartGameMode() == Vorlin::GameMode::Tutorial) {
            Player(*this).SkipMessages();
            Tap(Player::Bar().SkipButton());
        }
        WaitUntil("the tabs", [] { return HeadlessApp::FindScreen<Vorlin::VorlinTabBarViewController>(); });
        auto& tabs = *FindScreen<Vorlin::VorlinTabBarViewController>();
        CloseAllByTheirButtons();
        if (HasFatalFailure()) return;

        const std::vector<UI::TabBarItem*> items = FindAll<UI::TabBarItem>();
        ASSERT_EQ(items.size(), 3u);
        for (const int tab :
             {Vorlin::VorlinTabBarViewController::kGalleryTab, Vorlin::VorlinTabBarViewController::kLibraryTab}) {
            Tap(*items[tab]);
            Settle();
            EXPECT_EQ(tabs.SelectedIndex(), tab);
        }
    }
};

TEST_F(MonkeyJourney, NoSeriesOfTouchesKeysTurnsOrLinksBreaksTheGame) {
    const MonkeyRun runs[] = {
        {"at the first launch", 1, {}, Tutorial::NotPlayed},
        {"on a phone", 2, {}, Tutorial::Played},
        {"on a tablet", 3, {.device = Engine::DeviceKind::Tablet, .scale = 1}, Tutorial::Played},
        {"on a tablet on its side",
         4,
         {.device = Engine::DeviceKind::Tablet, .orientation = Engine::ScreenOrientation::Landscape, .scale = 1},
         Tutorial::Played},
    };
    const int events = EventsFromEnvironment(kEventsEachRun);
    for (MonkeyRun run : runs) {
        SCOPED_TRACE(run.name);
        run.seed = SeedFromEnvironment().value_or(run.seed);
        PlayAndCloseEverything(run, events);
        if (HasFatalFailure()) return;
    }
}

/// This seed once opened one picture twice by a tap past the edge of the screen, and the two games, in leaving, took
/// the handlers of a third with them.
TEST_F(MonkeyJourney, ASeedThatOnceLeftAGameUnableToCloseEndsWithEveryScreenClosed) {
    constexpr int kEventsToTheThirdGame = 2500;
    PlayAndCloseEverything({"at the first launch", 31337077, {}, Tutorial::NotPlayed}, kEventsToTheThirdGame);
}

}  // namespace
}  // namespace Pelmar::Testing
