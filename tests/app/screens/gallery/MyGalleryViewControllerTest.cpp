/*
 * Checks what the gallery lists in its three sections, when it reads them again, and that recycled
 * cells and a turned tablet show the right pictures. The fixture supplies one creation for each
 * section and two whose pictures are lost, and a section's content is read back as the image names
 * of its cells. Lost creations are passed over with a warning, which the tests either count or
 * take from the log.
 */
#include <cmath>
#include <string>
#include <vector>

#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/gallery/GalleryTest.hpp"
#include "app/screens/gallery/MyGallerySectionView.hpp"
#include "support/PictureCells.hpp"

namespace Pelmar::Testing {

using Strings = std::vector<std::string>;

TEST_F(GalleryTest, ThreeSectionsHoldTheFinishedTheUnfinishedAndTheFreeCreationsAndPassOverLostOnes) {
    OpenGallery();
    EXPECT_EQ(Shown(), Strings{"fox_001.jpg"});
    EXPECT_TRUE(log.TakeWarnings().empty());

    // Each of the two section changes below must add one haptic tick, hence the later comparison
    // with ticks + 2.
    const int ticks = Fakes().haptics.ticks;
    ShowSection("In progress");
    EXPECT_EQ(Shown(), Strings{std::string(kUnfinished) + ".jpg"});
    // The warning is for the creation in progress whose picture is lost; the lost free creation
    // causes its own in the next section.
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    ShowSection("Creations");
    EXPECT_EQ(Shown(), Strings{"balloon_001.jpg"});
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 2);
    EXPECT_EQ(Get<Vorlin::MyGallerySectionView>().ActiveSectionIndex(), 2);

    // The lost creations keep their rows, in case a later content brings their pictures back.
    EXPECT_TRUE(Vorlin::Creation::Get(kLostColorModel));
    EXPECT_TRUE(Vorlin::Creation::Get("lost-free"));
}

TEST_F(GalleryTest, ACreationMovesBetweenSectionsWhenTheGalleryShowsAgain) {
    OpenGallery();
    ShowSection("In progress");
    Tap(Cell(0));
    auto& popup = WaitForScreen<Vorlin::SingleVorlinSelectionViewController>();
    EXPECT_EQ(popup.GetCreation()->vorlin, kUnfinished);
    TapLabel("Continue");
    player.WaitForGame();
    player.PaintPicture();
    player.Validate();
    Settle();
    // Back on the popup, which now offers to share.
    EXPECT_TRUE(FindLabel("Share"));
    popup.Dismiss(false);
    Settle();
    // The recap may or may not have come up over the gallery, so it is closed if it is there.
    if (auto* recap = FindScreen<Vorlin::CollectedGemRecapPopupViewController>()) recap->Dismiss(false);
    Settle();
    log.TakeWarnings();
    // The painted picture has left this section and joins the one finished by the fixture, which
    // makes two under "Completed".
    EXPECT_EQ(Shown(), Strings{});
    ShowSection("Completed");
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(GalleryTest, GemsWaitingForTheirRecapBringItUpOnce) {
    Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap = 3;
    OpenGallery();
    EXPECT_TRUE(FindScreen<Vorlin::CollectedGemRecapPopupViewController>());
    // The count goes back to zero as the recap comes up, which is why the second visit below
    // brings none.
    EXPECT_EQ(Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap, 0);
    FindScreen<Vorlin::CollectedGemRecapPopupViewController>()->Dismiss(false);
    Settle();
    TapLabel("Library");
    Settle();
    OpenGallery();
    EXPECT_FALSE(FindScreen<Vorlin::CollectedGemRecapPopupViewController>());
}

TEST_F(GalleryTest, AReusedCellShowsOnlyItsOwnCreation) {
    int made = 0;
    for (const std::string& picture : Vorlin::VorlinDB::AllDrawingIds()) {
        if (made == 40) break;
        // The fixture has already made a creation of kFree, and pictures without a colour model
        // are left out.
        if (picture == kFree || !Vorlin::Drawing::Get(picture)->GetFirstByNumbers()) continue;
        Vorlin::Creation::CreateNewFreeCreation(picture);
        ++made;
    }
    OpenGallery();
    ShowSection("Creations");
    log.TakeWarnings();
    const int count = FindScreen<Vorlin::MyGalleryViewController>()->NumberOfItemsInSection(List(), 0);
    // The list must be longer than the screen can show, or no cell would be reused and the test
    // would prove nothing.
    ASSERT_GT(count, 30);
    // As the gallery lists them, without the one whose picture is lost.
    auto ids = Vorlin::Creation::CreationsIdsWithType(Vorlin::CreationStatus::STATIC);
    // The lost creation is removed here just as the gallery passes over it, so that ids[item]
    // belongs to the cell at `item`.
    std::erase_if(ids, [](const auto& creation) { return !Vorlin::Drawing::Get(creation.vorlin); });
    ASSERT_EQ(std::ssize(ids), count);
    const auto expectOwnPictures = [&] {
        const Rect view = List().GetLayoutRect().WorldBounds();
        for (int item = 0; item < count; ++item) {
            const auto* cell = dynamic_cast<Vorlin::MyGalleryCollectionViewCell*>(List().VisibleCellAt({0, item}));
            // Cells that are missing, inactive or out of view may still hold old content that the
            // player cannot see, so they are not checked.
            if (!cell || !cell->Owner().ActiveSelf() || !cell->GetLayoutRect().WorldBounds().Overlaps(view)) continue;
            const auto texture = cell->Image().Enabled() ? cell->Image().GetTexture() : nullptr;
            const std::string shown = texture ? texture->Name() : "";
            const std::string own = Vorlin::Creation::URI(ids.at(item).id, ids.at(item).vorlin);
            // A cell without a picture is fine, since its own may still be loading; showing
            // another creation's is the error. With 41 creations the jumps go to items 40, 0, 20
            // and 0.
            EXPECT_TRUE(shown.empty() || shown == own) << item << " shows " << shown;
        }
    };
    // Down and up, faster than the pictures arrive.
    PictureCells::JumpAbout(*this, List(), {count - 1, 0, count / 2, 0}, UI::UICollectionView::TargetPosition::Front,
                            expectOwnPictures);
}

class TabletGalleryTest : public GalleryTest {
protected:
    TabletGalleryTest() : GalleryTest({.device = Engine::DeviceKind::Tablet}) {}
};

TEST_F(TabletGalleryTest, TurningTheTabletKeepsThreeSquareColumnsAndReturnsToTheFirstSection) {
    auto& gallery = OpenGallery();
    ShowSection("Creations");
    for (const auto orientation : {Engine::ScreenOrientation::Landscape, Engine::ScreenOrientation::Portrait}) {
        // Setting the orientation is followed by telling the screens of it, and then by time for
        // the new layout.
        Engine::Screen::SetOrientation(orientation);
        UI::UIViewController::OrientationDidChange();
        Settle();
        Advance(0.5f);
        // Three columns share the width and the side is rounded down, so a list 1000 points wide
        // has squares of 333.
        const float side = std::floor(List().GetLayoutRect().Width() / 3);
        EXPECT_EQ(gallery.ItemSizeFor(List(), {0, 0}), Vec2{side});
        // The first turn starts from "Creations", the third section, so index 0 shows that the
        // turn itself went back to the first.
        EXPECT_EQ(Get<Vorlin::MyGallerySectionView>().ActiveSectionIndex(), 0);
        EXPECT_EQ(Shown(), Strings{"fox_001.jpg"});
    }
    log.TakeWarnings();
}

}  // namespace Pelmar::Testing
