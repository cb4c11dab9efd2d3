/*
 * Plays the game by touches while a FullDisk object makes the disk refuse writes, and checks that
 * the grid, library, gallery and calendar still show what was painted or deleted. A refusal lasts
 * as long as that object lives, so the braces around it mark the steps that run on the full disk.
 * Where refused work must reach the disk in the end, a test leaves one more game after the braces,
 * then calls Kill and Relaunch, so that the last checks read the disk and not memory. Without that
 * later save the refused work would be lost with the killed game.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/calendar/DateGridCollectionView.hpp"
#include "app/screens/calendar/DateGridView.hpp"
#include "app/screens/calendar/DateGridViewController.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridView.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionView.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/services/DeepLinks.hpp"
#include "support/FullDisk.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/presentation/BlurEffectView.hpp"

namespace Pelmar::Testing {
namespace {

/// What the player paints while the disk is full shows on every screen that leads to the creation, and the game goes
/// on from there.
class FullDiskJourney : public GameScreenTest {
protected:
    using Grid = Vorlin::CategoryGridViewController;
    using Variants = Vorlin::MultipleVorlinSelectionViewController;
    // First half of the index path for both LibraryCell and RowTitle, so the two must look at the
    // same row; a change in the order of the library's rows has to be followed here.
    static constexpr int kFlowersRow = 2;

    // Runs before each test body, as a fixture is built anew for every test. The tests therefore
    // start in a running game and call Relaunch only after a Kill.
    FullDiskJourney() {
        Launch();
        // Neither the gem of the day nor the gems of a finished picture bring up a popup of their own.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
        Vorlin::VorlinDB::UnlockGems({"brillant-012", "navette-011"});
    }

    static Vorlin::LibraryCollectionView& List() { return Get<Vorlin::LibraryCollectionView>(); }

    static Vorlin::VorlinViewCell& LibraryCell(const std::string& picture) {
        return PictureCells::InLibraryRow(List(), kFlowersRow, picture);
    }

    /// Such as "1 / 30".
    static std::string Counter(const Engine::Component& view) {
        // Takes the first active label with " / " in its text, and passes over inactive ones,
        // which could still hold an old count.
        for (const auto* label : view.Owner().FindAllInChildren<Engine::Label>()) {
            if (label->Owner().ActiveInHierarchy() && label->Text().find(" / ") != std::string::npos)
                return label->Text();
        }
        // An empty text makes the caller's comparison fail with both values printed, instead of
        // stopping the test here.
        return "";
    }
    static UI::UICollectionViewCell& RowTitle() {
        // Item 0 of a row is its title. The row is scrolled to first, because the cell is then
        // asked for among the visible ones and dereferenced at once.
        List().AnimateTo({kFlowersRow, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        return *List().VisibleCellAt({kFlowersRow, 0});
    }

    /// As the gem collection opens the pictures of a level, over the library.
    void OpenFreeCreationGrid(const std::string& picture) {
        // The grid is given a single picture, which is why GridCell can take the cell at index 0
        // without searching.
        Grid& grid = UI::UIViewController::Create<Grid>("Level 1");
        grid.SetFreeCreationDrawingIds({picture});
        auto* library = FindScreen<Vorlin::LibraryViewController>();
        // An exception ends the whole test, whereas a failed ASSERT would only return from this
        // helper and let the test go on without a grid.
        if (!library) throw std::runtime_error("There is no library");
        library->Present(grid, true);
        Settle();
    }
    static Vorlin::VorlinViewCell& GridCell() { return PictureCells::At(Get<Vorlin::CategoryGridCollectionView>(), 0); }

    /// From the picture's cell in the grid, through the popup of its free creation.
    void ContinueFromGrid() {
        // Needs a picture that already has a creation: the tap then brings up the popup. With no
        // creation the same tap goes straight into a game, which is how the tests begin one.
        Tap(GridCell());
        WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
        Advance(0.5f);
        TapLabel("Continue");
        player.WaitForGame();
    }

    /// The calendar's day 5, opened by a link to it as a notification would, and its free creation played there.
    static constexpr const char* kCalendarDay = "mandala_55";
    void OpenCalendarDay() {
        Engine::Runtime::Get<Engine::DeepLinks>().Activated.Raise("vorlin://kalderdala/30-03-2022");
        WaitForScreen<Vorlin::DateGridViewController>();
        Advance(0.6f);
        Tap(PictureCells::At(Get<Vorlin::DateGridCollectionView>(), 5));
        player.WaitForGame();
        // The creation of a calendar day has a fixed id, so a test can look it up before, between
        // and after two visits, even when it was deleted in the meantime.
        ASSERT_EQ(Player::Game().GetCreation()->id, kCalendarDay);
    }
    void CloseCalendar() {
        Tap(Get<Vorlin::DateGridView>().BackButton());
        Settle();
    }

    void TapConfirm() {
        WaitForScreen<Vorlin::ConfirmationPopupViewController>();
        // The popup's second PelmarButton is the one that confirms; the index depends on the order
        // in which the popup holds its buttons.
        Tap(*Get<Vorlin::ConfirmationPopupView>().Owner().FindAllInChildren<UI::PelmarButton>().at(1));
        Settle();
    }

    /// The cross of the topmost blurred backdrop.
    void CloseByCross() {
        Tap(*FindAll<UI::BlurEffectView>().back()->Owner().FindInChildren<UI::BetterButton>());
        Settle();
    }

    // Counts from zero, while the labels count from one: item 1 scrolls to {0, 1}, taps "Color
    // Vorlin 2" and expects the drawing at(1). The cards must therefore stand in the order of
    // GetDrawingByNumbers.
    void TapCard(int item) {
        Get<Vorlin::MultipleVorlinSelectionCollectionView>().AnimateTo({0, item},
                                                                       UI::UICollectionView::TargetPosition::Center, 0);
        Advance(0.3f);
        TapLabel("Color Vorlin " + std::to_string(item + 1));
        player.WaitForGame();
        // A creation by numbers bears the id of its drawing, unlike a free creation, whose id the
        // tests have to read from the game.
        ASSERT_EQ(Player::Game().GetCreation()->id, Vorlin::VorlinDB::GetDrawingByNumbers(kSmallPicture).at(item)->id);
    }
};

TEST_F(FullDiskJourney, AFreeCreationReopenedFromItsGridGoesOnFromWhatWasPaintedOnTheFullDisk) {
    OpenFreeCreationGrid(kSmallPicture);
    Tap(GridCell());
    player.WaitForGame();
    const std::string id = Player::Game().GetCreation()->id;
    player.PaintSome(4);
    const int saved = Player::GemCount();
    player.GoBack();
    ASSERT_EQ(SavedGemCount(id), saved);
    // Looks the cell up at each call, after half a second in which it can take over a new preview.
    // A cell without a texture gives an empty bitmap.
    const auto shown = [this] {
        Advance(0.5f);
        const auto texture = GridCell().PreviewTexture();
        return texture ? texture->ReadPixels() : Engine::Bitmap();
    };
    const Engine::Bitmap savedPreview = shown();
    // Guards the comparison further down: an empty bitmap here would differ from any real preview,
    // and the test would pass without having seen a change.
    ASSERT_GT(savedPreview.Width(), 0);

    int painted = 0;
    {
        const FullDisk full;
        ContinueFromGrid();
        player.PaintSome(4);
        painted = Player::GemCount();
        ASSERT_GT(painted, saved);
        player.GoBack();
        CloseByCross();
        // Compared while the disk is still full, so the new picture in the cell cannot have come
        // from a successful save.
        EXPECT_FALSE(std::ranges::equal(shown().Bytes(), savedPreview.Bytes()))
            << "the cell shows the picture as the player left it";
    }
    ContinueFromGrid();
    EXPECT_EQ(Player::GemCount(), painted) << "the grid found what the disk refused";
    // One more gem gives the creation something new to save on leaving. The count expected after
    // the relaunch, `painted + 1`, holds only if the gems refused earlier were written along with
    // it.
    player.PaintSome(1);
    player.GoBack();
    Kill();
    Relaunch();
    EXPECT_EQ(SavedGemCount(id), painted + 1);
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));
}

TEST_F(FullDiskJourney, APreviewThatTheFullDiskRefusedIsWrittenByTheNextSave) {
    OpenFreeCreationGrid(kSmallPicture);
    Tap(GridCell());
    player.WaitForGame();
    // Held beyond Kill and Relaunch, but from then on only its path is used.
    const Vorlin::CreationPtr creation = Player::Game().GetCreation();
    player.PaintSome(2);
    player.GoBack();
    const auto before = Engine::Files::ReadBytes(creation->SavePath());
    ASSERT_TRUE(before);
    {
        const FullDisk full;
        ContinueFromGrid();
        player.PaintSome(3);
        player.GoBack();
        CloseByCross();
    }
    // Proves that the preview was really refused. Had it been written here, the difference
    // expected at the end would say nothing about a later save.
    ASSERT_EQ(Engine::Files::ReadBytes(creation->SavePath()), before);
    // Another picture is saved once the disk has room.
    Open(ByNumbersCreation(kMagicPicture));
    // This game never touches the first creation, so a change in that one's preview file has to
    // come from the refused write being made up for.
    player.PaintSome(1);
    player.GoBack();
    Kill();
    Relaunch();
    EXPECT_NE(Engine::Files::ReadBytes(creation->SavePath()), before);
    log.TakeErrors();
}

TEST_F(FullDiskJourney, AFreeCreationDeletedOnTheFullDiskIsGoneFromItsGrid) {
    OpenFreeCreationGrid(kSmallPicture);
    Tap(GridCell());
    player.WaitForGame();
    const std::string deleted = Player::Game().GetCreation()->id;
    player.PaintSome(2);
    player.GoBack();

    {
        const FullDisk full;
        Tap(GridCell());
        WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
        Advance(0.5f);
        TapLabel("Delete");
        TapConfirm();
        // The popup has to close although the disk refused the deletion; the player is not held on
        // a creation that is gone.
        ASSERT_FALSE(FindScreen<Vorlin::SingleVorlinSelectionViewController>());
    }
    // No popup is expected this time. If the cell still knew the deleted creation, the tap would
    // offer to continue it and no game would begin.
    Tap(GridCell());
    player.WaitForGame();
    EXPECT_NE(Player::Game().GetCreation()->id, deleted) << "a new creation, and not the deleted one again";
    // Gives the disk a save to take, and the refused deletion a chance to go with it. Only after
    // the relaunch does the lookup show whether the old row is gone from the disk too.
    player.PaintSome(1);
    player.GoBack();
    Kill();
    Relaunch();
    EXPECT_FALSE(Vorlin::Creation::Get(deleted));
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));
}

TEST_F(FullDiskJourney, ACalendarDayWhoseCreationWasDeletedOnTheFullDiskBeginsAnewAndIsSavedOnceTheDiskFrees) {
    OpenCalendarDay();
    player.PaintSome(4);
    player.GoBack();
    CloseCalendar();
    ASSERT_GT(SavedGemCount(kCalendarDay), 0);

    {
        const FullDisk full;
        TapLabel("My Gallery");
        Settle();
        TapLabel("Creations");
        Settle();
        Tap(*Get<Vorlin::MyGalleryCollectionView>().VisibleCellAt({0, 0}));
        WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
        Advance(0.5f);
        TapLabel("Delete");
        TapConfirm();
        // Asked inside the braces: the game must forget the creation in memory at once, whatever
        // the disk says.
        ASSERT_FALSE(Vorlin::Creation::Get(kCalendarDay));
    }
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));

    // The deleted row still lies on the disk, which now takes saves.
    TapLabel("Library");
    Settle();
    OpenCalendarDay();
    EXPECT_EQ(Player::GemCount(), 0) << "the day begins anew";
    player.PaintSome(1);
    const int painted = Player::GemCount();
    player.GoBack();
    Kill();
    Relaunch();
    // The first visit left gems under this same id. An exact match shows that the new creation
    // replaced the old row and that nothing of the old count came back.
    EXPECT_EQ(SavedGemCount(kCalendarDay), painted);
}

TEST_F(FullDiskJourney, ACreationFinishedOnTheFullDiskIsCountedAndComesFirstWhereverThePictureShows) {
    Tap(LibraryCell(kSmallPicture));
    // Kept as a reference because the popup stays open beneath both games, and its position is
    // checked after the second.
    Variants& popup = WaitForScreen<Variants>();
    TapCard(0);
    player.PaintSome(2);
    player.GoBack();
    // Moves the faked clock on by five minutes, so that the creation begun next is plainly the
    // later of the two.
    Fakes().clock.now = Fakes().clock.now.AddSeconds(300);

    // Its gems are won already, so that the finish has nothing else to write.
    Vorlin::VorlinDB::UnlockGems(Vorlin::VorlinDB::GetDrawingByNumbers(kSmallPicture).at(1)->GetSteps().GetGemIds());
    // Lives to the end of the test, with no relaunch: everything below is answered from memory,
    // and the disk never takes the finished creation.
    const FullDisk full;
    // A colour model begun and finished while the disk refuses even the creation's row.
    TapCard(1);
    const std::string id = Player::Game().GetCreation()->id;
    player.PaintPicture();
    player.Validate();
    EXPECT_EQ(popup.TargetIndexPath(), (UI::IndexPath{0, 1})) << "the carousel stands on the card played last";
    CloseByCross();
    // The recap may stay away, since the gems were unlocked beforehand. If it does come, it has to
    // be closed, or it would lie over the library that is tapped next.
    if (FindScreen<Vorlin::CollectedGemRecapPopupViewController>()) {
        WaitForScreen<Vorlin::CollectedGemRecapPopupViewController>().Validate();
        Settle();
    }

    // The first card is only begun, with two gems, and the second is finished. Both counters must
    // therefore read 1; a 2 would mean that begun creations are counted as well.
    EXPECT_EQ(Counter(RowTitle()), "1 / 30");
    EXPECT_EQ(PictureCells::Mark(LibraryCell(kSmallPicture)), "1 / 3");
    Tap(RowTitle());
    Grid& grid = WaitForScreen<Grid>();
    EXPECT_EQ(Counter(Get<Vorlin::CategoryGridView>()), "1 / 30");
    grid.Dismiss(false);
    Settle();

    TapLabel("My Gallery");
    Settle();
    auto* gallery = FindScreen<Vorlin::MyGalleryViewController>();
    ASSERT_TRUE(gallery);
    auto& cells = Get<Vorlin::MyGalleryCollectionView>();
    // Two creations exist by now, but this section lists the finished one alone, as its "Share"
    // button and its status confirm below.
    ASSERT_EQ(gallery->NumberOfItemsInSection(cells, 0), 1);
    Tap(*cells.VisibleCellAt({0, 0}));
    WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
    EXPECT_TRUE(FindLabel("Share"));
    EXPECT_EQ(Vorlin::Creation::Get(id)->type, Vorlin::CreationStatus::COMPLETED);
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));
}

TEST_F(FullDiskJourney, APictureFinishedOnTheFullDiskShowsItselfAndItsGemsAreWonAndSavedOnceTheDiskTakesASave) {
    // The fixture has already unlocked two gems, so the winnings are measured against this count
    // and not against zero.
    const std::size_t owned = Vorlin::VorlinDB::GetUnlockedGemIds().size();
    std::vector<std::string> won;
    {
        const FullDisk full;
        Tap(LibraryCell(kSmallPicture));
        WaitForScreen<Variants>();
        TapCard(0);
        player.PaintPicture();
        player.Validate();
        won = Vorlin::VorlinDB::GetUnlockedGemIds();
        EXPECT_GT(won.size(), owned) << "the gems are won for the session";
        CloseByCross();
        WaitForScreen<Vorlin::CollectedGemRecapPopupViewController>().Validate();
        Settle();
    }
    EXPECT_THAT(log.TakeErrors(), ::testing::Contains(::testing::HasSubstr("could not be saved")));

    // Any save that the disk takes writes the gems too.
    Tap(LibraryCell(kSmallPicture));
    WaitForScreen<Variants>();
    TapCard(1);
    // A single gem on the other card is enough to cause a save, and finishes nothing that could
    // win further gems.
    player.PaintSome(1);
    player.GoBack();
    Kill();
    Relaunch();
    // Compares the whole set in any order, so a gem too many fails just like a missing one.
    EXPECT_THAT(Vorlin::VorlinDB::GetUnlockedGemIds(), ::testing::UnorderedElementsAreArray(won));
    EXPECT_TRUE(Vorlin::Creation::Get(Vorlin::VorlinDB::GetDrawingByNumbers(kSmallPicture).at(0)->id)->IsCompleted());
}

}  // namespace
}  // namespace Pelmar::Testing
