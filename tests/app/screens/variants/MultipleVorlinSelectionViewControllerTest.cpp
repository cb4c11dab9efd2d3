/*
 * Runs the popup that offers a picture's colour models inside a launched game and judges it by
 * what its carousel really shows. The fixture launches the game in its constructor, and Open then
 * has the library present the popup, which the card helpers need because they look the carousel up
 * in the running scene. Tests set the clock, the creations and the previews before they call Open.
 * Close taps beside the cards and watches the animation until the popup is gone, so that a test
 * can tell a zoom from a plain fade.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionView.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionViewCell.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "engine/graphics/Texture.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/images/RawImage.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"

namespace Pelmar::Testing {

class VariantsPopupTest : public GameScreenTest {
protected:
    using Popup = Vorlin::MultipleVorlinSelectionViewController;
    /// Three colour models.
    static constexpr const char* kPicture = "cat_001";

    VariantsPopupTest() { Launch(); }

    /// As a tapped cell in the middle of the screen opens it.
    Popup& Open(const std::string& picture = kPicture) {
        // An exception is thrown here because ASSERT macros return void and cannot be used in a
        // function that returns a reference.
        auto* library = FindScreen<Vorlin::LibraryViewController>();
        if (!library) throw std::runtime_error("There is no library");
        // The rectangle stands for the tapped cell: 160 by 160 and centred on the origin, since
        // -80 + 160 / 2 = 0.
        auto& popup =
            UI::UIViewController::Create<Popup>(Vorlin::Drawing::Get(picture), Rect{-80, -80, 160, 160}, nullptr);
        library->Present(popup, true);
        Settle();
        Advance(0.5f);
        return popup;
    }

    static Vorlin::MultipleVorlinSelectionCollectionView& Carousel() {
        return Get<Vorlin::MultipleVorlinSelectionCollectionView>();
    }
    // Gives null when there is no cell at the index, when the cell is of another type and when it
    // is inactive. Tests that dereference the result must know that the card is there, so they
    // bring it into view first.
    static Vorlin::MultipleVorlinSelectionCollectionViewCell* Card(int item) {
        auto* card =
            dynamic_cast<Vorlin::MultipleVorlinSelectionCollectionViewCell*>(Carousel().VisibleCellAt({0, item}));
        return card && card->Owner().ActiveSelf() ? card : nullptr;
    }
    // A card that shows only partly counts as in view. One that still exists but lies wholly
    // outside the carousel does not.
    static bool IsInView(int item) {
        const auto* card = Card(item);
        return card && card->GetLayoutRect().WorldBounds().Overlaps(Carousel().GetLayoutRect().WorldBounds());
    }
    // An empty name means that the card shows no picture. A disabled image counts as none even if
    // it still holds a texture.
    static std::string Picture(const Vorlin::MultipleVorlinSelectionCollectionViewCell& card) {
        const auto texture = card.Card().image->Enabled() ? card.Card().image->GetTexture() : nullptr;
        return texture ? texture->Name() : "";
    }
    static std::vector<Vorlin::ByNumbersPtr> Models() { return Vorlin::VorlinDB::GetDrawingByNumbers(kPicture); }
    // A failed ASSERT only leaves this helper; the calling test goes on.
    static void GivePreview(const Vorlin::Creation& creation) {
        ASSERT_TRUE(
            creation.SaveImage(Engine::ImageCodec::EncodeJpeg(Engine::Bitmap::Filled(64, 64, Color::White()), 90)));
    }
    // On a screen 800 points high this taps at y 380, 20 points short of the edge.
    void TapBackdrop() { Tap(Vec2{0, Engine::Screen::SizeInPoints().y / 2 - 20}); }

    struct Closing {
        /// A copy of the picture flew back to the cell.
        bool zoomed = false;
        /// The cards had all but faded out when the popup went.
        bool faded = false;
    };
    // The handle is what lets the wait notice that the popup has been destroyed, so it is tested
    // before it is dereferenced. A zoom seen in one poll is remembered, whereas faded is
    // overwritten each time and ends with the last value before the popup went: alphas of 0.6, 0.3
    // and 0.05 give true.
    Closing Close(Popup& popup) {
        const Handle<UI::UIViewController> open(&popup);
        TapBackdrop();
        Closing closing;
        WaitUntil("the popup to close", [&] {
            if (!open || open->IsDismissed()) return true;
            closing.zoomed = closing.zoomed || !FindAll<Vorlin::VorlinViewCellAnimated>().empty();
            closing.faded = Carousel().GetCanvasGroup()->Alpha() < 0.1f;
            return false;
        });
        Settle();
        return closing;
    }
};

TEST_F(VariantsPopupTest, EachCardOffersWhatItsCreationAllows) {
    const auto models = Models();
    ASSERT_EQ(models.size(), 3u);
    // The first model gets no creation, the second an empty one and the third a full one, which
    // gives one card for each button text.
    Vorlin::Creation::GetOrCreate(*models.at(1));
    const auto finished = Vorlin::Creation::GetOrCreate(*models.at(2));
    // The list holds a single entry, but the count passed is the model's full number of slots, and
    // the third card is expected to offer Share.
    finished->Save(std::vector<std::string>{"0,poire-001"},
                   static_cast<int>(finished->GetDrawingModel()->slots.size()));
    Popup& popup = Open();
    // The zoom lands on the card played last.
    EXPECT_EQ(popup.TargetIndexPath(), (UI::IndexPath{0, 2}));
    const std::string texts[] = {"Color Vorlin 1", "Continue", "Share"};
    // Each card is centred before it is read, because a card out of view may have no cell.
    for (int item = 0; item < 3; ++item) {
        Carousel().AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Center, 0);
        Advance(0.3f);
        ASSERT_TRUE(Card(item));
        EXPECT_EQ(Card(item)->Card().mainButton->Text(), texts[item]);
        EXPECT_EQ(Card(item)->Card().restartRow.button->Owner().ActiveSelf(), item > 0) << item;
        const auto colors = models.at(item)->GetColors();
        EXPECT_EQ(Card(item)->Card().mainButton->TopColor(), colors.TopOblong);
    }
    // The gaps and the insets are a twentieth of a card, rounded up at the ends.
    const float width = Card(0)->GetLayoutRect().Width();
    // For a card 310 wide: 3 * 310 for the cards, 2 * 15.5 for the gaps and 2 * 16 for the insets
    // make 993.
    EXPECT_FLOAT_EQ(Carousel().ContentWidth(3), 3 * width + 2 * 0.05f * width + 2 * std::ceil(0.05f * width));
    EXPECT_TRUE(Carousel().ScrollRect().horizontal);
}

TEST_F(VariantsPopupTest, APictureInItsBannersFirstShowingHasOneCardThatDoesNotScroll) {
    // The date has to be set before the popup opens, since the number of cards depends on it.
    Fakes().clock.now = {2022, 12, 24, 10, 0};
    Open("bauble_001");
    EXPECT_TRUE(Card(0));
    EXPECT_FALSE(Card(1));
    const float width = Card(0)->GetLayoutRect().Width();
    // The carousel is just as wide as its content, one card and two insets, so there is nothing to
    // scroll: 310 + 2 * 16 = 342.
    EXPECT_FLOAT_EQ(Carousel().GetLayoutRect().Width(), width + 2 * std::ceil(0.05f * width));
    EXPECT_FALSE(Carousel().ScrollRect().horizontal);
}

TEST_F(VariantsPopupTest, AReusedCardShowsOnlyItsOwnPicture) {
    const auto models = Models();
    const auto creation = Vorlin::Creation::GetOrCreate(*models.at(2));
    // Only the third card gets a picture of its own. The first two share the drawing's image, so a
    // mix-up shows only between them and the third.
    GivePreview(*creation);
    Open();
    // Back and forth, faster than the pictures arrive; in every frame a card shows its own picture or none.
    const auto expectOwnPictures = [&] {
        for (int item = 0; item < 3; ++item) {
            if (!IsInView(item)) continue;
            const std::string shown = Picture(*Card(item));
            const std::string own = item == 2 ? creation->URI() : Vorlin::Drawing::ImageUriForID(kPicture);
            EXPECT_TRUE(shown.empty() || shown == own) << item << " shows " << shown;
        }
    };
    PictureCells::JumpAbout(*this, Carousel(), {0, 2, 1, 2, 0}, UI::UICollectionView::TargetPosition::Center,
                            expectOwnPictures);
    // The check in each frame also accepts a card without a picture. This one proves that the
    // picture does arrive in the end.
    EXPECT_EQ(Picture(*Card(0)), Vorlin::Drawing::ImageUriForID(kPicture));
}

TEST_F(VariantsPopupTest, ClosingZoomsBackFromTheCardInViewAndOtherwiseFades) {
    // With this creation the popup opens on the third card, the one the zoom leaves from.
    Vorlin::Creation::GetOrCreate(*Models().at(2));
    const Closing atOnce = Close(Open());
    EXPECT_TRUE(atOnce.zoomed);
    EXPECT_TRUE(atOnce.faded);
    ASSERT_FALSE(FindScreen<Popup>());

    // The card that the zoom would leave from has gone out of view, and its cell serves another card.
    Popup& popup = Open();
    ASSERT_TRUE(IsInView(2));
    // Moves the carousel without playing a card, so the third card leaves the view while the popup
    // is still open.
    Carousel().AnimateTo({0, 0}, UI::UICollectionView::TargetPosition::Front, 0);
    Advance(0.3f);
    ASSERT_FALSE(IsInView(2));
    const Closing closing = Close(popup);
    EXPECT_FALSE(closing.zoomed);
    EXPECT_TRUE(closing.faded);
}

TEST_F(VariantsPopupTest, AfterAGameTheCardsShowTheNewStateAndTheCarouselStandsOnTheCardPlayed) {
    Popup& popup = Open("debugcreative_004");
    Carousel().AnimateTo({0, 1}, UI::UICollectionView::TargetPosition::Center, 0);
    Advance(0.3f);
    Tap(*Card(1)->Card().mainButton);
    player.WaitForGame();
    player.PaintSome(1);
    player.GoBack();
    Settle();
    // The popup opened before the game is still the one in use, and it must now point at the card
    // that was played.
    EXPECT_EQ(popup.TargetIndexPath(), (UI::IndexPath{0, 1}));
    EXPECT_TRUE(IsInView(1));
    EXPECT_EQ(Card(1)->Card().mainButton->Text(), "Continue");
    EXPECT_TRUE(Card(1)->Card().restartRow.button->Owner().ActiveSelf());
    log.TakeWarnings();
}

}  // namespace Pelmar::Testing
