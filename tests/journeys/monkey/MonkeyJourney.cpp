#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "journeys/monkey/Monkey.hpp"
#include "support/AppTest.hpp"
#include "support/Player.hpp"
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

    /// Newest first, as the player would close them; the tabs stay.
    void DismissAllPopups() {
        for (bool found = true; found;) {
            found = false;
            const auto screens = UI::ScreenKeeper::Current().Screens();
            for (auto screen = screens.rbegin(); screen != screens.rend() && !found; ++screen) {
                // A popup whose presenter has gone is closed too, as the player would close it by its buttons.
                UI::UIViewController* presenter = (*screen)->PresentingViewController();
                if ((*screen)->IsDismissed() || dynamic_cast<UI::TabBarViewController*>(*screen) ||
                    dynamic_cast<UI::TabBarViewController*>(presenter)) {
                    continue;
                }
                (*screen)->Dismiss(false);
                Advance(1);
                found = true;
            }
        }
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
        DismissAllPopups();
        Settle();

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
        Start([] {});
        Restart(run.screen);
        Launch(run.tutorial);
        // The tabs show from the first gem on, which the monkey may never finish a picture for.
        Vorlin::VorlinDB::UnlockGems({Vorlin::Drawing::Get("fox_001")->GetFirstByNumbers()->GetSteps().GetGemIds()});
        Play(run, events);
        if (HasFatalFailure()) return;
        ExpectTheTabsStillAnswer();
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace Pelmar::Testing
