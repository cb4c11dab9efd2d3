/*
 * Checks how calendar links reach the game, both as the address it is launched with and through
 * the `Activated` event while it runs. A test calls `Open` first, which hands over a start
 * function that reads the stored link; `RelaunchBy` stores another link and launches again, while
 * `Follow` raises the event on the running game. The tests then look at which screens exist: the
 * calendar, the category grid and the library's popups. Unlocked gems and the waiting recap count
 * make a popup due, so the tests set these before they expect none.
 */
#include <string>

#include "app/StartGame.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/calendar/DateGridViewController.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/AppTest.hpp"
#include "ui/tabbar/TabBarItem.hpp"

namespace Pelmar::Testing {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// The app opened, or reached while it runs, by links to the daily calendar.
class LibraryLinksTest : public AppTest {
protected:
    /// Launches, and launches again by `RelaunchBy`, as the system does with a link.
    void Open() {
        Vorlin::PlayerProps::SetTutoPlayed(true);
        Start([this] {
            // Read when the start function runs, not when it is handed to `Start`, so a later
            // launch picks up the link that `RelaunchBy` has stored by then.
            Engine::Runtime::Get<Engine::DeepLinks>().launchAddress = launchLink_;
            Vorlin::StartGame();
        });
        WaitForStart();
    }

    void RelaunchBy(std::string link) {
        launchLink_ = std::move(link);
        Relaunch();
        // Emptied again so that a plain `Relaunch` later in the test carries no link.
        launchLink_.clear();
    }

    /// As the system hands over a link that a second launch received.
    void Follow(const std::string& link) {
        Engine::Runtime::Get<Engine::DeepLinks>().Activated.Raise(link);
        Settle();
    }

    static Vorlin::LibraryViewController& Library() { return *FindScreen<Vorlin::LibraryViewController>(); }
    static bool CalendarIsOpen() { return FindScreen<Vorlin::DateGridViewController>(); }
    static bool PopupIsShown() {
        return FindScreen<Vorlin::GemPopupViewController>() ||
               FindScreen<Vorlin::CollectedGemRecapPopupViewController>();
    }

    /// The gems tab shows, and the gem of the day has been offered.
    static void OwnAGem() {
        Vorlin::VorlinDB::UnlockGems({"poire-001"});
        // With today recorded as the last offer, no gem of the day is due, and the recap is the
        // popup left to watch for.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    }

    void OpenCategoryGrid() {
        auto& list = Get<Vorlin::LibraryCollectionView>();
        // The jump takes no time, and it must come before `VisibleCellAt`, whose result is
        // dereferenced for the tap. Item 0 of a section is its title cell.
        list.AnimateTo({1, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        Tap(*list.VisibleCellAt({1, 0}));
        WaitForScreen<Vorlin::CategoryGridViewController>();
    }

    void TapTab(int index) {
        for (UI::TabBarItem* item : FindAll<UI::TabBarItem>()) {
            if (item->Index() == index) return Tap(*item);
        }
        throw std::runtime_error("There is no tab " + std::to_string(index));
    }

    void CloseCalendar() {
        // Needs the calendar to be open, since the found screen is used without a check.
        FindScreen<Vorlin::DateGridViewController>()->Dismiss(false);
        Settle();
    }

private:
    std::string launchLink_;
};

TEST_F(LibraryLinksTest, ALaunchLinkOpensTheCalendarAndKeepsTheLibrarysPopupsBackUntilItCloses) {
    Open();
    Vorlin::VorlinDB::UnlockGems({"poire-001"});
    RelaunchBy("vorlin://kalderdala/25-03-2022");

    EXPECT_TRUE(CalendarIsOpen());
    EXPECT_FALSE(PopupIsShown());
    CloseCalendar();
    // Closing the calendar does not bring the popup by itself; the library must be covered and
    // uncovered once more.
    EXPECT_FALSE(PopupIsShown());

    // The gem of the day was only held back.
    auto& cover = UI::UIViewController::Create<UI::UIViewController>();
    Library().Present(cover, false);
    Settle();
    cover.Dismiss(false);
    Settle();
    EXPECT_TRUE(FindScreen<Vorlin::GemPopupViewController>());
}

TEST_F(LibraryLinksTest, ALinkWhileTheGameRunsClearsTheScreensInItsWayAndOpensTheCalendar) {
    // The ways run in this order on one running game. Each turn ends with the library tab selected
    // and the calendar closed, which is where the next one starts.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a popup over the gallery",
         [this] {
             TapTab(Vorlin::VorlinTabBarViewController::kGalleryTab);
             auto& popup = UI::UIViewController::Create<UI::UIViewController>();
             FindScreen<Vorlin::MyGalleryViewController>()->Present(popup, true);
             Settle();
         }},
        {"a category over the library", [this] { OpenCategoryGrid(); }},
        {"nothing over the library", [] {}},
    };
    Open();
    OwnAGem();
    Relaunch();
    for (const auto& [name, arrange] : ways) {
        SCOPED_TRACE(name);
        arrange();
        // Makes a recap due. The count must still be 1 after the link, which shows that the recap
        // was put off and not used up.
        Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap = 1;
        Follow("vorlin://kalderdala/02-04-2022");

        EXPECT_TRUE(CalendarIsOpen());
        // The library itself presents the calendar, not the popup or grid that was on top before.
        EXPECT_EQ(FindScreen<Vorlin::DateGridViewController>()->PresentingViewController(), &Library());
        EXPECT_EQ(FindScreen<Vorlin::VorlinTabBarViewController>()->SelectedIndex(), 0);
        EXPECT_FALSE(FindScreen<Vorlin::CategoryGridViewController>());
        EXPECT_FALSE(PopupIsShown());
        EXPECT_EQ(Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap, 1);

        // Cleared before the calendar closes, so that the uncovered library has no recap to show
        // and the next way starts clean.
        Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap = 0;
        CloseCalendar();
        EXPECT_FALSE(PopupIsShown());
    }
}

TEST_F(LibraryLinksTest, ALinkWithoutAGoodDayOrForSomethingElseIsIgnoredAndDismissesNothing) {
    // The flag tells whether a warning is due. Links to `kalderdala` with no day, the year first,
    // 31 February or single digits warn; another host, even one that differs in its capital
    // letter, is passed over silently.
    const std::pair<const char*, bool> links[] = {
        {"vorlin://kalderdala", true},
        {"vorlin://kalderdala/", true},
        {"vorlin://kalderdala/2022-04-02", true},
        {"vorlin://kalderdala/31-02-2022", true},
        {"vorlin://kalderdala/2-4-2022", true},
        {"vorlin://Kalderdala/02-04-2022", false},
        {"vorlin://gallery/02-04-2022", false},
        {"vorlin://", false},
    };
    Open();
    // The open grid is the witness: it must outlive every link in the list.
    OpenCategoryGrid();
    for (const auto& [link, warns] : links) {
        SCOPED_TRACE(link);
        Follow(link);
        EXPECT_FALSE(CalendarIsOpen());
        EXPECT_TRUE(FindScreen<Vorlin::CategoryGridViewController>());
        const auto warnings = log.TakeWarnings();
        if (warns) {
            EXPECT_THAT(warnings, Contains(HasSubstr("is ignored")));
        } else {
            EXPECT_THAT(warnings, IsEmpty());
        }
    }

    // A link that launched the game holds back that appearance's popup, good or not.
    Vorlin::VorlinDB::UnlockGems({"poire-001"});
    RelaunchBy("vorlin://kalderdala/someday");
    EXPECT_FALSE(CalendarIsOpen());
    EXPECT_FALSE(PopupIsShown());
    EXPECT_THAT(log.TakeWarnings(), Contains(HasSubstr("is ignored")));
}

}  // namespace Pelmar::Testing
