/*
 * Walks from the library's rows, banner and links into grids, popups, the calendar and the game,
 * and back out again, checking which screens are open. The fixture's helpers scroll a row or
 * picture into view before giving its cell, so a touch lands on something visible. Links take two
 * paths: LaunchBy sets one before the app starts, and Follow raises one while it runs. Where a
 * double opening is the danger, OpenScreens counts the screens, since finding one would not tell
 * it from two.
 */
#include "app/StartGame.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/calendar/DateGridViewController.hpp"
#include "app/screens/grid/CategoryGridView.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/interface/controls/Button.hpp"
#include "engine/rendering/Screen.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/presentation/BlurEffectView.hpp"
#include "ui/tabbar/TabBarItem.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {

using ::testing::Contains;

/// From the library to the pictures and back, by touches alone.
class LibraryJourney : public GameScreenTest {
protected:
    // A section of the library list. In a section, item 0 is the title cell and item 1 holds the
    // strip of pictures.
    static constexpr int kFlowersRow = 2;
    static constexpr const char* kCalendarLink = "vorlin://kalderdala/02-04-2022";

    /// Launches by `link` when one is given, as the system does.
    void LaunchBy(std::string link) {
        // Marked as played before the start, so that the launch leads to the link and not to the
        // tutorial.
        Vorlin::PlayerProps::SetTutoPlayed(true);
        Start([link = std::move(link)] {
            // The address has to be in place before StartGame runs, as this path raises no
            // Activated event.
            Engine::Runtime::Get<Engine::DeepLinks>().launchAddress = link;
            Vorlin::StartGame();
        });
        WaitForStart();
    }

    static Vorlin::LibraryCollectionView& List() { return Get<Vorlin::LibraryCollectionView>(); }

    static Vorlin::LibraryVorlinCollectionView& Strip(int section) {
        // Scrolls without animation first, because the cell is then dereferenced unchecked and
        // must be among the visible ones.
        List().AnimateTo({section, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        return *List().VisibleCellAt({section, 1})->Owner().FindInChildren<Vorlin::LibraryVorlinCollectionView>();
    }

    /// Brings the picture into view in its strip.
    static Vorlin::VorlinViewCell& PictureCell(int section, const std::string& picture) {
        Vorlin::LibraryVorlinCollectionView& strip = Strip(section);
        // Goes through the data source and not the cells, so that pictures outside the view are
        // found too. The match is then centred, which gives it a cell to return.
        for (int item = 0; item < strip.dataSource->NumberOfItemsInSection(strip, 0); ++item) {
            if (strip.GetDrawing({0, item}) != picture) continue;
            strip.AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Center, 0);
            return PictureCells::At(strip, item);
        }
        throw std::runtime_error("No strip shows " + picture);
    }

    /// Such as "1 / 30".
    static std::string RowCounter(int section) {
        List().AnimateTo({section, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        // The title cell may hold other labels, so the counter is known by being active and
        // containing " / ". Without one the result is empty, and a comparison fails with a
        // readable message.
        for (const auto* label : List().VisibleCellAt({section, 0})->Owner().FindAllInChildren<Engine::Label>()) {
            if (label->Owner().ActiveInHierarchy() && label->Text().find(" / ") != std::string::npos)
                return label->Text();
        }
        return "";
    }

    /// The cross of the topmost blurred backdrop.
    void CloseByCross() {
        // At least one backdrop must be open, since back() on an empty list is undefined.
        Tap(*FindAll<UI::BlurEffectView>().back()->Owner().FindInChildren<UI::BetterButton>());
        Settle();
    }

    /// The middle of the variants popup's first card.
    static Vec2 FirstColourModel() {
        std::vector<Vec2> cards;
        for (const auto* button : FindAll<Engine::Button>()) {
            if (button->Owner().Name() == "ImageButton") cards.push_back(CenterOf(*button));
        }
        if (cards.empty()) throw std::runtime_error("The variants popup shows no card");
        // The order in which FindAll gives the buttons is not relied on; the leftmost card counts
        // as the first. Centres at 180 and -40 give the one at -40.
        return std::ranges::min(cards, {}, &Vec2::x);
    }

    template <class Screen>
    static int OpenScreens() {
        return static_cast<int>(
            std::ranges::count_if(UI::ScreenKeeper::Current().Screens(), [](const UI::UIViewController* screen) {
                // The cast also accepts classes derived from Screen. A screen already dismissed
                // but still on the keeper's list is left out.
                return dynamic_cast<const Screen*>(screen) && !screen->IsDismissed();
            }));
    }

    void Follow(const std::string& link) {
        Engine::Runtime::Get<Engine::DeepLinks>().Activated.Raise(link);
        Settle();
    }
};

TEST_F(LibraryJourney, TheTutorialLeadsToTheLibrary) {
    Launch(Tutorial::NotPlayed);
    player.PlayTutorial();
    auto& library = WaitForScreen<Vorlin::LibraryViewController>();
    // Something may already be presented over the library, in which case its own view need not be
    // active.
    EXPECT_TRUE(library.MainView().Owner().ActiveInHierarchy() || library.PresentedViewController());
    EXPECT_TRUE(FindLabel("New"));
    // The tab strip waits for the first gem.
    EXPECT_FALSE(FindLabel("Library"));
}

TEST_F(LibraryJourney, APictureFromItsRowIsPaintedToTheEndAndItsGemsAreCollected) {
    Launch();
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    Tap(PictureCell(kFlowersRow, kSmallPicture));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    TapLabel("Color Vorlin 1");
    player.WaitForGame();
    const Vorlin::CreationPtr creation = Player::Game().GetCreation();
    EXPECT_EQ(creation->vorlin, kSmallPicture);

    player.PaintPicture();
    player.Validate();
    // The popup under the game shows the same creation, finished.
    EXPECT_TRUE(FindScreen<Vorlin::MultipleVorlinSelectionViewController>());
    EXPECT_TRUE(Vorlin::Creation::Get(creation->id)->IsCompleted());
    // The recap of the collected gems is awaited once the variants popup is closed, not straight
    // after the game.
    CloseByCross();

    auto& recap = WaitForScreen<Vorlin::CollectedGemRecapPopupViewController>();
    recap.Validate();
    Advance(3);
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::CollectedGemRecapPopupViewController>());
    // One finished creation moves both counters to 1: the row's out of 30 and the picture's own
    // out of 3.
    EXPECT_EQ(RowCounter(kFlowersRow), "1 / 30");
    EXPECT_EQ(PictureCells::Mark(PictureCell(kFlowersRow, kSmallPicture)), "1 / 3");
    // The gems won show as a badge on the second tab; at() throws if the tabs are not there.
    EXPECT_GT(FindAll<UI::TabBarItem>().at(1)->GetBadge().Value(), 0);
}

TEST_F(LibraryJourney, ATapPastTheEdgeOfTheScreenOpensNoSecondGame) {
    Launch();
    Tap(PictureCell(kFlowersRow, kSmallPicture));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    Settle();
    // The next colour model's card stands partly past the edge, beyond the catcher of the opening's touches.
    std::vector<Vec2> pictures;
    for (const auto* button : FindAll<Engine::Button>()) {
        if (button->Owner().Name() == "ImageButton") pictures.push_back(CenterOf(*button));
    }
    // Sorted from left to right, so that index 1 is the neighbour of the first card whatever order
    // the buttons were found in.
    std::ranges::sort(pictures, {}, &Vec2::x);
    ASSERT_GE(pictures.size(), 2u);
    // Points are measured from the middle of the screen, so half the width is its right edge. On a
    // screen 400 wide, a card centred at 230 lies past the edge at 200.
    ASSERT_GT(pictures[1].x, Engine::Screen::SizeInPoints().x / 2);

    TapLabel("Color Vorlin 1");
    // Follows the first tap without a wait, while the game is still opening.
    Tap(pictures[1]);
    player.WaitForGame();
    EXPECT_EQ(OpenScreens<Vorlin::GameViewController>(), 1);
    player.GoBack();
    // A second game left underneath would still count as being in a game after one step back.
    EXPECT_FALSE(Player::IsInGame());
}

TEST_F(LibraryJourney, TwoQuickTapsOnWhatOpensAScreenOpenItOnce) {
    Launch();
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    // Each gap, in frames, between the two taps; later, the second tap lands on the screen that the first opened.
    for (const int frames : {0, 1, 3, 10}) {
        SCOPED_TRACE(frames);
        // The point is worked out once, before the first tap, so the second falls on the same spot
        // even if the cell has moved or gone.
        const auto twice = [&](Vec2 at) {
            Tap(at);
            Step(frames);
            Tap(at);
        };
        List().AnimateTo({kFlowersRow, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        // Gives the list a frame to settle after the jump before the cell's centre is read.
        Step();
        twice(CenterOf(*List().VisibleCellAt({kFlowersRow, 0})));
        Settle();
        EXPECT_EQ(OpenScreens<Vorlin::CategoryGridViewController>(), 1);
        Tap(Get<Vorlin::CategoryGridView>().BackButton());
        Settle();
        // The gaps share one running app, so a screen left open would spoil the counts that
        // follow; this stops the test instead.
        ASSERT_EQ(OpenScreens<Vorlin::CategoryGridViewController>(), 0);

        twice(CenterOf(PictureCell(kFlowersRow, kSmallPicture)));
        Settle();
        EXPECT_EQ(OpenScreens<Vorlin::MultipleVorlinSelectionViewController>(), 1);
        // The card's place is read while the popup is at rest, before either tap.
        twice(FirstColourModel());
        player.WaitForGame();
        EXPECT_EQ(OpenScreens<Vorlin::GameViewController>(), 1);
        player.GoBack();
        EXPECT_EQ(OpenScreens<Vorlin::GameViewController>(), 0);
        CloseByCross();
        ASSERT_EQ(OpenScreens<Vorlin::MultipleVorlinSelectionViewController>(), 0);
    }
}

TEST_F(LibraryJourney, ALinkOpensTheCalendarAtTheLaunchAndWhileTheGameRunsButNeverDuringAGame) {
    LaunchBy(kCalendarLink);
    EXPECT_TRUE(WaitForScreen<Vorlin::DateGridViewController>().IsViewLoaded());
    // Closed without animation so that the next part starts from the library again.
    FindScreen<Vorlin::DateGridViewController>()->Dismiss(false);
    Settle();

    Tap(PictureCell(kFlowersRow, kSmallPicture));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    Follow(kCalendarLink);
    // Outside a game the link wins: the popup gives way to the calendar.
    EXPECT_FALSE(FindScreen<Vorlin::MultipleVorlinSelectionViewController>());
    EXPECT_TRUE(WaitForScreen<Vorlin::DateGridViewController>().IsViewLoaded());
    FindScreen<Vorlin::DateGridViewController>()->Dismiss(false);
    Settle();

    // A link that comes in the middle of a picture leaves it as it is.
    Tap(PictureCell(kFlowersRow, kSmallPicture));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    TapLabel("Color Vorlin 1");
    player.WaitForGame();
    player.PaintSome(4);
    const int painted = Player::GemCount();
    const std::string creationId = Player::Game().GetCreation()->id;
    Follow(kCalendarLink);
    // Taking the warnings also shows that the link did arrive and was refused, not lost.
    EXPECT_THAT(log.TakeWarnings(), Contains("DeepLinkManager not interpreted because a game is in progress"));
    ASSERT_TRUE(Player::IsInGame());
    EXPECT_FALSE(FindScreen<Vorlin::DateGridViewController>());
    EXPECT_EQ(Player::GemCount(), painted);
    // One more gem and its save show that the game still works after the refused link, beyond
    // merely staying open.
    player.PaintSome(1);
    player.GoBack();
    EXPECT_EQ(SavedGemCount(creationId), painted + 1);
}

TEST_F(LibraryJourney, TheBannerAndARowTitleLeadToTheirPicturesAndBack) {
    Launch();
    Tap(Get<Vorlin::BannerCollectionView>());
    auto& banner = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_TRUE(FindLabel("Starry skies"));
    // The banner's grid must be gone before the row title is tapped, since both open the same kind
    // of screen and the second wait could find the first one.
    banner.Dismiss(true);
    Settle();

    List().AnimateTo({kFlowersRow, 0}, UI::UICollectionView::TargetPosition::Front, 0);
    Tap(*List().VisibleCellAt({kFlowersRow, 0}));
    WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_TRUE(FindLabel("Flowers"));
}

}  // namespace Pelmar::Testing
