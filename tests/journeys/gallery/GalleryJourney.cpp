#include <stdexcept>
#include <string>

#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/Creation.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryViewController.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "engine/culture/Clock.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/presentation/BlurEffectView.hpp"

namespace Pelmar::Testing {

/// From the first launch to a finished picture in the gallery, which the player restarts, and a free creation, which
/// the player deletes; by touches alone.
class GalleryJourney : public GameScreenTest {
protected:
    static constexpr int kFlowersRow = 2;

    static Vorlin::VorlinViewCell& LibraryCell(const std::string& picture) {
        return PictureCells::InLibraryRow(Get<Vorlin::LibraryCollectionView>(), kFlowersRow, picture);
    }

    static Vorlin::MyGalleryViewController& Gallery() { return *FindScreen<Vorlin::MyGalleryViewController>(); }
    static int CellCount() { return Gallery().NumberOfItemsInSection(Get<Vorlin::MyGalleryCollectionView>(), 0); }
    /// The newest of the section.
    void OpenLastCreation() {
        Tap(*Get<Vorlin::MyGalleryCollectionView>().VisibleCellAt({0, CellCount() - 1}));
        WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
        Advance(0.5f);
    }
    void Confirm() {
        TapConfirm();
        Settle();
    }
    void TapConfirm() {
        WaitForScreen<Vorlin::ConfirmationPopupViewController>();
        Tap(*Get<Vorlin::ConfirmationPopupView>().Owner().FindAllInChildren<UI::PelmarButton>().at(1));
    }
    void CloseByCross() {
        Tap(*FindAll<UI::BlurEffectView>().back()->Owner().FindInChildren<UI::BetterButton>());
        Settle();
    }
    void ShowSection(std::string_view tab) {
        TapLabel(tab);
        Settle();
    }
};

TEST_F(GalleryJourney, AFinishedPictureIsRestartedFromTheGalleryAndAFreeCreationDeleted) {
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    Launch(Tutorial::NotPlayed);
    player.PlayTutorial();
    WaitForScreen<Vorlin::LibraryViewController>();

    // A picture from its row, painted to its end.
    Tap(LibraryCell(kSmallPicture));
    WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    TapLabel("Color Vorlin 1");
    player.WaitForGame();
    const std::string id = Player::Game().GetCreation()->id;
    player.PaintPicture();
    player.Validate();
    CloseByCross();
    WaitForScreen<Vorlin::CollectedGemRecapPopupViewController>().Validate();
    Advance(3);
    Settle();

    // In the gallery, finished, after the tutorial's picture.
    TapLabel("My Gallery");
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::CollectedGemRecapPopupViewController>());
    ASSERT_EQ(CellCount(), 2);
    OpenLastCreation();
    EXPECT_TRUE(FindLabel("Share"));

    // Restarted, it opens empty and moves to the unfinished ones.
    TapLabel("Restart");
    // The game zooms by itself, and holds the touches until the player's next press.
    TapConfirm();
    player.WaitForGame();
    EXPECT_EQ(Player::GemCount(), 0);
    player.GoBack();
    EXPECT_TRUE(FindLabel("Continue"));
    EXPECT_FALSE(Vorlin::Creation::Get(id)->IsCompleted());

    // A free creation of the same picture, begun and then deleted.
    TapLabel("Create your own Vorlin");
    player.WaitForGame();
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::Free);
    const std::string freeId = Player::Game().GetCreation()->id;
    player.PaintSome(2);
    player.GoBack();
    CloseByCross();
    EXPECT_EQ(CellCount(), 1);
    ShowSection("In progress");
    EXPECT_EQ(CellCount(), 1);
    ShowSection("Creations");
    ASSERT_EQ(CellCount(), 1);
    OpenLastCreation();
    TapLabel("Delete");
    Confirm();
    EXPECT_FALSE(FindScreen<Vorlin::SingleVorlinSelectionViewController>());
    EXPECT_FALSE(Vorlin::Creation::Get(freeId));
    EXPECT_EQ(CellCount(), 0);

    // The restarted picture waits where it was left.
    ShowSection("In progress");
    OpenLastCreation();
    TapLabel("Continue");
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation()->id, id);
}

}  // namespace Pelmar::Testing
