/*
 * Checks the grid of pictures in its three uses: a category banner that unveils a picture a day, a
 * choice of pictures for free creations, and the colour models of a gem. The fixture fixes the
 * clock on 24 December before launching and extends the winter category past its banner, so that
 * some cells have no status of their own. Tests move the days on by changing the fake clock and
 * opening a new grid. Cells exist just around the part in view, so a test scrolls before it reads
 * or taps one further down.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/data/records/Creation.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/popups/InfoPopupViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "core/messaging/MessageBus.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"
#include "support/TestContent.hpp"

namespace Pelmar::Testing {

class CategoryGridTest : public GameScreenTest {
protected:
    using Grid = Vorlin::CategoryGridViewController;

    /// The winter banner unveils one of its eight pictures a day from the 24th of December; the content adds more.
    static constexpr int kBannerPictures = 8;
    static constexpr int kExtraPictures = 8;

    // The clock is set before Launch(), while the extra pictures go in afterwards and before any
    // grid opens. They take positions 8 to 15, after the banner's eight, and each gets a colour
    // model, for example "winter_extra_0_a".
    CategoryGridTest() {
        Fakes().clock.now = {2027, 12, 24, 10, 0};
        Launch();
        TestContent::Database().BeginTransaction();
        for (int extra = 0; extra < kExtraPictures; ++extra) {
            const std::string id = "winter_extra_" + std::to_string(extra);
            TestContent::AddDrawing(id, "winter", "2020-01-01 00:00", kBannerPictures + extra);
            TestContent::AddColorModel(id + "_a", id);
        }
        TestContent::Database().Commit();
    }

    static Vorlin::VorlinCategory Winter() { return *Vorlin::VorlinDB::GetDrawingCategory("winter"); }

    /// Presented as the library presents it; returns once it has come to rest.
    Grid& Open(Grid& grid) {
        Presenter().Present(grid, true);
        Settle();
        Advance(0.6f);
        return grid;
    }
    Grid& OpenWinter() { return Open(UI::UIViewController::Create<Grid>(Winter())); }
    void Close(Grid& grid) {
        grid.Dismiss(false);
        Settle();
    }

    // The result is a reference, so a missing library has to throw instead of returning null.
    static UI::UIViewController& Presenter() {
        if (auto* library = FindScreen<Vorlin::LibraryViewController>()) return *library;
        throw std::runtime_error("There is no library");
    }
    static Vorlin::CategoryGridCollectionView& List() { return Get<Vorlin::CategoryGridCollectionView>(); }
    static Vorlin::VorlinViewCell& Cell(int item) { return PictureCells::At(List(), item); }
    // The time advanced is longer than the scroll of 0.05 seconds, so the list has come to rest on
    // return.
    void ScrollTo(int item) {
        List().AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Front, 0.05f);
        Advance(0.2f);
    }

    /// "A" for a picture, "P" for today's number, "-" for a dimmed number, from the cells in view.
    static std::string Statuses(int from, int to) {
        std::string letters;
        for (int item = from; item < to; ++item) {
            const Engine::Label* mark = PictureCells::MarkLabel(Cell(item));
            // A cell counts as veiled when its mark is its own number, counted from one: item 0
            // with "1" at full alpha gives "P", and at half alpha "-". No mark, or one with
            // another text, gives "A".
            const bool isNumber = mark && mark->Text() == std::to_string(item + 1);
            letters += !isNumber ? 'A' : mark->Alpha() == 1 ? 'P' : '-';
        }
        return letters;
    }

    /// Taps a veiled picture and closes the popup that explains it; returns its message.
    std::string Explanation(int item) {
        Tap(Cell(item));
        auto& popup = WaitForScreen<Vorlin::InfoPopupViewController>();
        const Engine::Label* message = popup.MainView().Owner().FindInChildren<Engine::Label>();
        // The text is copied before the tap on "OK" closes the popup that owns the label.
        std::string text = message ? message->Text() : "";
        TapLabel("OK");
        Settle();
        return text;
    }
};

TEST_F(CategoryGridTest, ABannerUnveilsOnePictureADayAndVeilsThePicturesBeyondItsStatuses) {
    std::vector<std::string> unveiled;
    MessageBus::Subscribe<Vorlin::VorlinUnveilMessage>(
        [&](const auto& message) { unveiled.push_back(message.CategoryID + "/" + message.VorlinID); });

    Grid& grid = OpenWinter();
    EXPECT_EQ(Statuses(0, 4), "P---");
    // The banner's header has no counter, and wears the banner's colour.
    EXPECT_TRUE(FindLabel("winter.title") || FindLabel(Winter().GetLabel()));
    EXPECT_FALSE(FindLabel("0 / 8"));
    const std::string tomorrow = "Come back tomorrow to unveil this picture!";
    const std::string previous = "Unveil the previous picture first!";
    // Item 1 is next in line and so due tomorrow; item 2 still has a veiled picture before it.
    EXPECT_EQ(Explanation(1), tomorrow);
    EXPECT_EQ(Explanation(2), previous);
    // The pictures that the banner's statuses do not reach count as veiled, and explain themselves as such.
    ScrollTo(kBannerPictures + kExtraPictures - 1);
    // Items 8 to 15 lie beyond the banner's statuses, so eight dashes are expected.
    EXPECT_EQ(Statuses(kBannerPictures, kBannerPictures + kExtraPictures), std::string(kExtraPictures, '-'));
    EXPECT_EQ(Explanation(kBannerPictures), previous);
    EXPECT_EQ(Explanation(kBannerPictures + kExtraPictures - 1), previous);
    EXPECT_FALSE(FindScreen<Vorlin::MultipleVorlinSelectionViewController>());

    // Today's picture: a tap during its reveal only buzzes; once revealed, a tap offers its colour models.
    ScrollTo(0);
    Tap(Cell(0));
    Advance(1);
    // The count is read after the first tap, so the one tick expected comes from the tap during
    // the reveal.
    const int ticks = Fakes().haptics.ticks;
    Tap(Cell(0));
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 1);
    Advance(0.5f);
    EXPECT_FALSE(FindScreen<Vorlin::MultipleVorlinSelectionViewController>());
    Advance(1);
    // By now 2.5 seconds have passed since the first tap, which is enough for the reveal to end.
    EXPECT_EQ(PictureCells::Preview(Cell(0)), "snowman_001.jpg");
    EXPECT_EQ(unveiled, std::vector<std::string>{"winter/snowman_001"});
    Tap(Cell(0));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>().Dismiss(false);
    Settle();
    Close(grid);

    // The days go by, whether the player comes or not.
    struct Day {
        Engine::DateTime now;
        std::string statuses;
    };
    // Days missed unveil their pictures without a tap: on the 27th items 0 to 2 are open and item
    // 3 is today's, and by 2 January the first four are all open.
    for (const auto& [now, statuses] :
         {Day{{2027, 12, 25, 9, 0}, "AP--"}, Day{{2027, 12, 27, 23, 0}, "AAAP"}, Day{{2028, 1, 2, 9, 0}, "AAAA"}}) {
        Fakes().clock.now = now;
        Grid& later = OpenWinter();
        EXPECT_EQ(Statuses(0, 4), statuses) << now.ToString();
        Close(later);
    }
    // Pictures that open merely because their day has passed send no message, so the count stays
    // at the one that was tapped.
    EXPECT_EQ(unveiled.size(), 1u);
}

TEST_F(CategoryGridTest, AReusedCellShowsNeitherALateImageNorTheRevealOfItsFormerPicture) {
    constexpr int kLast = kBannerPictures + kExtraPictures - 1;
    const auto jumpTo = [](int item) { List().AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Front, 0); };
    // Each active cell from `from` down must look veiled: no preview, its own number and half
    // alpha. Item 15, for instance, has to read "16".
    const auto expectOnlyNumbersBelow = [&](int from) {
        for (int item = from; item <= kLast; ++item) {
            const auto* cell = dynamic_cast<const Vorlin::VorlinViewCell*>(List().VisibleCellAt({0, item}));
            if (!cell || !cell->Owner().ActiveSelf()) continue;
            SCOPED_TRACE(item);
            EXPECT_EQ(PictureCells::Preview(*cell), "");
            EXPECT_EQ(PictureCells::Mark(*cell), std::to_string(item + 1));
            EXPECT_EQ(PictureCells::MarkLabel(*cell)->Alpha(), 0.5f);
        }
    };
    // On the 25th, with the first picture unlocked, item 1 is the one to reveal, and items from 2
    // on stay veiled.
    Fakes().clock.now = {2027, 12, 25, 9, 0};
    Vorlin::VorlinDB::UnlockDrawing("snowman_001");
    OpenWinter();
    // Far down, in the middle of the reveal.
    Tap(Cell(1));
    Advance(0.5f);
    jumpTo(kLast);
    Step();
    // The tapped cell must really have been given up by the list; otherwise nothing would be
    // reused and the checks below would prove nothing.
    ASSERT_FALSE(List().VisibleCellAt({0, 1}));
    // Together with the half second before the jump this outlasts the reveal, so anything it left
    // running would show on the reused cells by now.
    Advance(2.5f);
    expectOnlyNumbersBelow(2);

    // Up for a moment, and down again before the pictures arrive.
    for (const int frames : {0, 1, 2, 4}) {
        jumpTo(0);
        Step(frames);
        jumpTo(kLast);
        Advance(1);
        expectOnlyNumbersBelow(2);
    }

    // Back at the top, the unveiled picture opens at the first tap.
    jumpTo(0);
    Advance(0.5f);
    // The reveal that was cut short still counts: item 1 is open and shows its own picture.
    EXPECT_EQ(Statuses(0, 3), "AA-");
    EXPECT_EQ(PictureCells::Preview(Cell(1)), "snowflake_001.jpg");
    Tap(Cell(1));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
}

TEST_F(CategoryGridTest, AFreeCreationGridOpensTheGameOrThePictureItsCreationAndPassesOverALostPicture) {
    Grid& grid = UI::UIViewController::Create<Grid>("Level 1");
    // The ids are set before the grid is presented, so it already has them as it opens. Of the
    // three, "cat_001" has a creation, "fox_001" has none, and "gone_001" has no picture.
    grid.SetFreeCreationDrawingIds({"fox_001", "gone_001", "cat_001"});
    const auto existing = Vorlin::Creation::CreateNewFreeCreation("cat_001");
    Open(grid);
    EXPECT_EQ(grid.Mode(), Grid::MODE::FREE_CREATION);
    // The lost picture logs one warning as the grid opens and another when it is tapped, yet it
    // keeps its cell, so the items after it do not shift.
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    EXPECT_EQ(PictureCells::Preview(Cell(0)), "fox_001.jpg");
    EXPECT_EQ(PictureCells::Preview(Cell(1)), "");

    Tap(Cell(1));
    Advance(1);
    EXPECT_FALSE(FindScreen<Vorlin::GameViewController>());
    EXPECT_EQ(log.TakeWarnings().size(), 1u);

    // A picture with a creation leads to the popup of that creation; one without goes straight
    // into a new free game.
    Tap(Cell(2));
    auto& popup = WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
    popup.Dismiss(false);
    Settle();

    Tap(Cell(0));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::Free);
    EXPECT_EQ(Player::Game().GetCreation()->vorlin, "fox_001");
    EXPECT_NE(Player::Game().GetCreation()->id, existing->id);
}

TEST_F(CategoryGridTest, AGemsColourModelsOpenTheGameAtOnceOnTheirOwnCreations) {
    std::vector<Vorlin::ByNumbersPtr> models;
    for (const std::string picture : {"fox_001", "cat_001"})
        models.push_back(Vorlin::Drawing::Get(picture)->GetFirstByNumbers());
    // A creation is made beforehand for the last model, "cat_001", which is item 1 of the grid.
    // The equal id below shows that the game takes it up instead of making another.
    const auto started = Vorlin::Creation::GetOrCreate(*models.back());
    Open(UI::UIViewController::Create<Grid>(models, "Ruby"));
    EXPECT_TRUE(FindLabel("Ruby"));
    Tap(Cell(1));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation()->id, started->id);
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::ByNumbers);
}

}  // namespace Pelmar::Testing
