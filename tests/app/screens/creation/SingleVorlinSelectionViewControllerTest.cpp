/*
 * Checks the popup that shows one creation: deleting, restarting or continuing it, and which layer
 * of the popup takes a tap. Tests reach it as the player does, through a gallery section and its
 * first cell, and go on from there to the confirmation or the game. Deleting and restarting are
 * answered first with a cancel, which must change nothing, and then with a confirmation. Creations
 * are looked up again by id to see what was really stored.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/data/config/Facade.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "app/screens/creation/SingleVorlinSelectionView.hpp"
#include "app/screens/creation/SingleVorlinSelectionViewController.hpp"
#include "app/screens/gallery/GalleryTest.hpp"
#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/ConfirmationPopupViewController.hpp"
#include "engine/interface/images/Image.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Testing {

class OneCreationPopupTest : public GalleryTest {
protected:
    using Popup = Vorlin::SingleVorlinSelectionViewController;

    /// From the gallery's section, by a tap on its first creation.
    Popup& OpenPopup(std::string_view section) {
        OpenGallery();
        ShowSection(section);
        Tap(Cell(0));
        Popup& popup = WaitForScreen<Popup>();
        // Gives the opening animation time to finish before a test touches the card.
        Advance(0.5f);
        return popup;
    }
    static const Vorlin::SelectionCard& Card() { return Get<Vorlin::SingleVorlinSelectionView>().Card(); }
    static bool HasFlyingCopy() { return !FindAll<Vorlin::VorlinViewCellAnimated>().empty(); }
    /// Dismissed screens are freed at the end of their frame.
    static bool IsOpen() { return FindScreen<Popup>() != nullptr; }

    /// `validate` or cancel.
    void Answer(bool validate) {
        // The confirmation's buttons are found in order, cancel at 0 and validate at 1; `at`
        // throws if one is missing. The wait goes through a Handle because the popup may be freed
        // meanwhile. It returns as soon as the confirmation is gone, so a caller can check what
        // happened in that very frame.
        auto& confirmation = WaitForScreen<Vorlin::ConfirmationPopupViewController>();
        const auto buttons = Get<Vorlin::ConfirmationPopupView>().Owner().FindAllInChildren<UI::PelmarButton>();
        const Handle<UI::UIViewController> open(&confirmation);
        Tap(*buttons.at(validate ? 1 : 0));
        WaitUntil("the confirmation to close", [&] { return !open || open->IsDismissed(); });
    }
};

TEST_F(OneCreationPopupTest, AFreeCreationIsDeletedOnlyOnceConfirmedAndThePopupThenClosesAtOnce) {
    // The record is held for the whole test, so that its save path can still be asked for after
    // the deletion. The saved image puts a file there that the deletion has to remove.
    const auto creation = Vorlin::Creation::Get(freeId);
    ASSERT_TRUE(
        creation->SaveImage(Engine::ImageCodec::EncodeJpeg(Engine::Bitmap::Filled(64, 64, Color::White()), 90)));
    OpenPopup("Creations");
    EXPECT_TRUE(FindLabel("Continue") && FindLabel("Delete"));
    EXPECT_FALSE(FindLabel("Restart"));
    // A free creation's button takes the configured pink at both ends, whereas a creation by
    // numbers takes the colours of its colour model.
    const Color pink = Vorlin::Facade::MainConfig().vorlinPinkColor;
    EXPECT_EQ(Card().mainButton->TopColor(), pink);
    EXPECT_EQ(Card().mainButton->BottomColor(), pink);

    TapLabel("Delete");
    Answer(false);
    Settle();
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(Vorlin::Creation::Get(freeId));

    TapLabel("Delete");
    Answer(true);
    // No zoom: the popup goes in the frame in which the confirmation has gone.
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(HasFlyingCopy());
    Settle();
    EXPECT_FALSE(Vorlin::Creation::Get(freeId));
    EXPECT_FALSE(std::filesystem::exists(creation->SavePath()));
    log.TakeWarnings();
    // The lost free creation keeps its row but is not listed, so the section is empty once the
    // other one is deleted.
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

TEST_F(OneCreationPopupTest, AFinishedCreationRestartsOnlyOnceConfirmedAndTheGameOpensFromTheCard) {
    // The id is kept rather than the record, so that later checks fetch the creation afresh.
    const std::string id = ByNumbersCreation(kFinished)->id;
    OpenPopup("Completed");
    EXPECT_TRUE(FindLabel("Share") && FindLabel("Restart"));
    EXPECT_FALSE(FindLabel("Delete"));
    const auto colors = Vorlin::Creation::Get(id)->GetColorModel()->GetColors();
    EXPECT_EQ(Card().restartRow.text->GetColor(), colors.Text);
    EXPECT_EQ(Card().mainButton->TopColor(), colors.TopOblong);
    EXPECT_EQ(Card().mainButton->BottomColor(), colors.BottomOblong);

    TapLabel("Restart");
    Answer(false);
    Settle();
    EXPECT_TRUE(Vorlin::Creation::Get(id)->IsCompleted());
    EXPECT_FALSE(Player::IsInGame());

    TapLabel("Restart");
    Answer(true);
    player.WaitForGame();
    // Restarting reuses the same creation: the id still finds it, now in progress again, with
    // nothing painted.
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::ByNumbers);
    EXPECT_EQ(Player::GemCount(), 0);
    EXPECT_EQ(Vorlin::Creation::Get(id)->type, Vorlin::CreationStatus::PROGRESS);
    EXPECT_FALSE(Vorlin::Creation::Get(id)->HasProgress());
    log.TakeWarnings();
}

TEST_F(OneCreationPopupTest, ThePopupAndItsGamesShareOneRecordAndOneLentTexture) {
    Popup& popup = OpenPopup("In progress");
    const auto texture = Card().image->GetTexture();
    ASSERT_TRUE(texture);
    TapLabel("Continue");
    player.WaitForGame();
    // The popup stays alive beneath the game, so its record and the card's texture can be compared
    // with those the game holds.
    EXPECT_EQ(Player::Game().GetCreation(), popup.GetCreation());
    EXPECT_EQ(Player::Game().TransitionTexture(), texture);
    player.PaintSome(2);
    // The count is read rather than assumed, and the second game must begin with the same number.
    const int painted = Player::GemCount();
    player.GoBack();

    // The card has been filled again from the same record, which the next game goes on with.
    TapLabel("Continue");
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation(), popup.GetCreation());
    EXPECT_EQ(Player::GemCount(), painted);
    log.TakeWarnings();
}

TEST_F(OneCreationPopupTest, ATapGoesOnlyToTheInnermostHandler) {
    OpenPopup("In progress");
    // The restart row lies over the card, which lies over the backdrop.
    TapLabel("Restart");
    Settle();
    EXPECT_TRUE(FindScreen<Vorlin::ConfirmationPopupViewController>());
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Player::IsInGame());
    Answer(false);
    Settle();

    // The card's edge, beside its buttons, takes the tap and does nothing.
    const Rect panel = Card().panel->GetLayoutRect().WorldBounds();
    // Min() is the panel's lower left corner; six points inwards is still on the card but clear of
    // its buttons.
    Tap(panel.Min() + Vec2{6, 6});
    Settle();
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Player::IsInGame());

    // The picture opens one game.
    Tap(*Card().image);
    player.WaitForGame();
    // Dismissed screens can still be listed until they are freed, so they are left out. A tap
    // handled by both the picture and the card would show up here as a second game.
    EXPECT_EQ(std::ranges::count_if(UI::ScreenKeeper::Current().Screens(),
                                    [](const UI::UIViewController* screen) {
                                        return dynamic_cast<const Vorlin::GameViewController*>(screen) &&
                                               !screen->IsDismissed();
                                    }),
              1);
    player.GoBack();
    EXPECT_TRUE(IsOpen());

    // The backdrop closes the popup with the zoom back to the gallery's cell.
    Tap(Vec2{0, Engine::Screen::SizeInPoints().y / 2 - 20});
    // The flying copy is looked for in each round of the wait, because it may be gone by the time
    // the popup has closed.
    bool zoomed = false;
    WaitUntil("the popup to close", [&] {
        zoomed = zoomed || HasFlyingCopy();
        return !IsOpen();
    });
    EXPECT_TRUE(zoomed);
    log.TakeWarnings();
}

}  // namespace Pelmar::Testing
