/*
 * Opens the game screen with library pictures and checks what surrounds the painting: captures,
 * previews, unlocked gems, analytics, the free tray, messages, the opening flight and rotation.
 * Tests play through the shared player and then read files, recorded events or pixels, so a
 * capture or a save has to come before the reading. The last two keep two game controllers alive
 * at once to show that events of one do not reach the other.
 */
#include "app/data/database/VorlinDB.hpp"
#include "engine/storage/Paths.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "painting/shop/IShop.hpp"
#include "support/GameScreenTest.hpp"

namespace Pelmar::Testing {

class GameViewControllerTest : public GameScreenTest {
protected:
    using Game = Vorlin::GameViewController;
    using GameMode = Vorlin::GameMode;
    using Ids = std::vector<std::string>;

    GameViewControllerTest() {
        Launch();
        Vorlin::PlayerProps::SetAutoZoom(false);
    }

    /// Of 255, between patches large enough to even out the gems' glitter.
    static int LargestDifference(Engine::Bitmap a, Engine::Bitmap b) {
        // Both bitmaps are copies, halved together until the width is 30 or less: 702 takes five
        // halvings to come to about 21, so one remaining pixel stands for a patch of 32 by 32. The
        // loops follow the size of the first bitmap alone, so both must start with the same size.
        while (a.Width() > 30) {
            a = a.Halved();
            b = b.Halved();
        }
        int largest = 0;
        for (std::size_t at = 0; at < a.Bytes().size(); ++at)
            largest = std::max(largest, std::abs(a.Bytes()[at] - b.Bytes()[at]));
        return largest;
    }
};

TEST_F(GameViewControllerTest, CapturesShowTheWholePictureAndNothingElse) {
    const auto creation = ByNumbersCreation(kSmallPicture);
    Game& game = Open(creation);
    player.PaintStep();
    // Both files are read back at once because the next capture writes to the same two paths. The
    // preview comes first in the pair, the shared picture second.
    const auto capture = [&] {
        game.ShareScreenshot();
        game.SavePreview();
        return std::pair(ReadPicture(creation->SavePath()),
                         ReadPicture(Engine::Paths::Join(Engine::Paths::TemporaryCache(), "Vorlin.jpg")));
    };
    const auto [preview, shared] = capture();
    EXPECT_EQ(preview.Size(), (Engine::PixelSize{702, 702}));
    // Guards the comparisons below: two blank captures would be equal too, so the first has to
    // differ clearly from white.
    EXPECT_GT(LargestDifference(preview, Engine::Bitmap::Filled(702, 702, Color::White())), 60);
    EXPECT_THAT(shared.At(390, shared.Height() - 200), LooksLike(UI::Theme::kPaper));

    Pinch({90, -200}, 40, 260, 70);
    Advance(7);
    // Without a real zoom the second capture would prove nothing, so the scale must have more than
    // doubled. The complete view and a message are then put on top, and neither may appear in the
    // files.
    ASSERT_GT(Player::Board().GetTransform().LocalScale().x, 2 * Player::Board().DefaultScale());
    game.ShowCompleteView();
    game.ShowMessage("great.wellDone", Color::White());
    Advance(1);

    const auto [zoomedPreview, zoomedShared] = capture();
    // Up to 24 is allowed for glitter that changes between captures, well under the 60 that tells
    // the picture from blank paper.
    EXPECT_LT(LargestDifference(preview, zoomedPreview), 25);
    EXPECT_LT(LargestDifference(shared, zoomedShared), 25);
}

TEST_F(GameViewControllerTest, APreviewThatCannotBeWrittenDoesNotTrapThePlayer) {
    const auto creation = ByNumbersCreation(kSmallPicture);
    // A folder with something in it takes the path of the preview, so the file cannot be written
    // there.
    ASSERT_TRUE(Engine::Files::CreateFolder(creation->SavePath() + "/in the way").OrLog());
    Open(creation);
    player.PaintSome(1);
    // Earlier errors are taken out first, so the single one counted after GoBack belongs to
    // leaving. The gem must be saved although the preview failed.
    log.TakeErrors();
    player.GoBack();
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(SavedGemCount(creation->id), 1);
}

TEST_F(GameViewControllerTest, LeavingSavesAPreviewOnlyInTheLightTheme) {
    const auto creation = ByNumbersCreation(kSmallPicture);
    // The dark round has to come first: a preview written by the light round would stay on disk
    // and be found by the dark one, which expects none.
    for (const bool light : {false, true}) {
        Game& game = Show(creation, GameMode::Visualize);
        player.ShowButtons();
        if (light) Tap(game.CompleteView().BtnSwitchColor());
        // In the middle of the fade.
        Tap(game.CompleteView().BtnValidate());
        Settle();
        ASSERT_EQ(Engine::Files::ReadBytes(creation->SavePath()).has_value(), light);
    }
    EXPECT_THAT(ReadPicture(creation->SavePath()).At(20, 20), LooksLike(Color::White(), 25));
}

TEST_F(GameViewControllerTest, APictureUnlocksItsFirstThreeNewGemsOrThePrioritizedOne) {
    // This gem is owned from the start, so no case may list it as new, not even the one that
    // prioritizes it.
    Vorlin::VorlinDB::UnlockGem("poire-002");
    const Ids six{"poire-006", "poire-002", "poire-001", "poire-005", "poire-004", "poire-003"};
    // Without a priority the first three new gems win: 006, 001 and 005. A prioritized 003 lies
    // beyond them and takes the last place from 005. A prioritized 006 is among them already and
    // moves to the end. In the last case just two gems are new, so both are given in their own
    // order.
    const std::tuple<Ids, std::string, Ids> cases[] = {
        {six, "", {"poire-006", "poire-001", "poire-005"}},
        {six, "poire-002", {"poire-006", "poire-001", "poire-005"}},
        {six, "poire-003", {"poire-006", "poire-001", "poire-003"}},
        {six, "poire-006", {"poire-001", "poire-005", "poire-006"}},
        {{"poire-003", "poire-002", "poire-001"}, "poire-003", {"poire-003", "poire-001"}},
    };
    for (const auto& [gems, prioritized, unlocked] : cases) {
        // The priority is static and outlives a call, so each round sets it, the first one to an
        // empty id.
        Game::SetPrioritizedGemIDToUnlock(prioritized);
        EXPECT_EQ(Game::ComputeGemsToUnlock(gems), unlocked) << prioritized;
    }
}

TEST_F(GameViewControllerTest, ALevelIsReportedAtItsStartAndItsEnd) {
    const auto creation = ByNumbersCreation(kSmallPicture);
    Open(creation);
    player.PaintSome(1);
    player.GoBack();
    Open(creation);

    std::vector<std::string> reports;
    for (const auto& event : Fakes().analytics.events) {
        if (!event.name.starts_with("level_")) continue;
        std::string& report = reports.emplace_back(event.name);
        for (const auto& [name, value] : event.parameters) {
            // Integer parameters are written with their value, all others by name alone, since
            // get_if gives null for them. The game's time is left out because it depends on how
            // long the play took.
            const auto* flag = std::get_if<std::int64_t>(&value);
            if (name != "game_time") report += " " + name + (flag ? "=" + std::to_string(*flag) : "");
        }
    }
    // The picture is one of the library's newest.
    EXPECT_EQ(reports,
              (Ids{"level_start level_name by_numbers=1 continue=0 by_number_id new_cat=1 level_category",
                   "level_end level_name success=0 by_numbers=1 continue=0 by_number_id new_cat=1 level_category",
                   "level_start level_name by_numbers=1 continue=1 by_number_id new_cat=1 level_category"}));
}

TEST_F(GameViewControllerTest, TheFreeTrayOffersOwnedGemsSpecialOnesFirstAndAFewLockedOnes) {
    Vorlin::VorlinDB::UnlockGems({"brillant-007", "brillant-003", "brillant-101", "poire-002"});
    Open(Vorlin::Creation::CreateNewFreeCreation(kSmallPicture), GameMode::Free);

    // A locked item is a dash, and the selected one is starred.
    const auto category = [](Gems::GemInfos::shape_type shape) {
        std::string text;
        for (const auto* item : Player::Bar().GetShop().GetItemsForShape(shape)) {
            // A locked gem is a dash even if it were selected. An owned one shows its version
            // after a star or a space, so "*101 003" is a selected 101 followed by 003.
            text += item->IsUnlocked() ? (item->IsSelected() ? "*" : " ") + item->GetGemInfos().version : "-";
        }
        return text;
    };
    using enum Gems::GemInfos::shape_type;
    // Gem 101 comes before 003 and 007, then five locked ones follow. A shape without owned gems,
    // like navette, still offers six locked ones.
    EXPECT_EQ(category(brillant), "*101 003 007-----");
    EXPECT_EQ(category(poire), "-*002-----");
    EXPECT_EQ(category(navette), "------");
    EXPECT_EQ(category(carre), "");
}

TEST_F(GameViewControllerTest, ATapCutsAMessageShortAndPaintsNothing) {
    Game& game = Open(ByNumbersCreation(kSmallPicture));
    bool gone = false;
    game.ShowMessage("Plain words", Color::White(), [&gone] { gone = true; });
    EXPECT_EQ(game.MessagePopup().Text(), "Plain words");
    // The tap lands on a slot that could take a gem, so the count of 0 at the end shows that the
    // message swallowed it.
    Tap(*Player::PaintableSlots().front());
    // The message is still about in place right after the tap: it leaves by an animation, and its
    // callback has to run within 0.45 seconds.
    EXPECT_NEAR(game.MessagePopup().Container().Position().y, 0, 20);
    Advance(0.45f);
    EXPECT_TRUE(gone);
    Advance(1);
    EXPECT_EQ(Player::GemCount(), 0);
}

TEST_F(GameViewControllerTest, TheThumbnailFliesToTheBoardBeforeTheModeStarts) {
    const auto texture = Engine::Texture::Create(Engine::Bitmap::Filled(2, 2, Color::Hex(0x00FF00)));
    auto& game = UI::UIViewController::Create<Game>(ByNumbersCreation(kSmallPicture), GameMode::ByNumbers,
                                                    Rect{50, -400, 100, 100}, texture);
    UI::UIViewController::Create<UI::UIViewController>().Present(game, true);
    // The thumbnail's rectangle starts at 50, -400 and measures 100 by 100, so its middle is 100,
    // -350. The second point lies outside it and can be green only once the flight has grown and
    // moved the thumbnail. Until then the manager has no mode.
    EXPECT_THAT(PixelAt({100, -350}), LooksLike(Color::Hex(0x00FF00)));
    Advance(0.55f);
    EXPECT_THAT(PixelAt({-165, 160}), LooksLike(Color::Hex(0x00FF00)));
    EXPECT_FALSE(game.Manager().GameMode());
    Advance(0.1f);
    EXPECT_TRUE(game.MessagePopup().IsShowing());
    EXPECT_THAT(PixelAt({-165, -160}), ::testing::Not(LooksLike(Color::Hex(0x00FF00))));
}

TEST_F(GameViewControllerTest, ATabletKeepsItsOrientationDuringAGame) {
    Restart({.device = Engine::DeviceKind::Tablet, .scale = 1, .safeAreaInsets = {}});
    WaitForStart();
    const Vec2 upright = Engine::Screen::SizeInPoints();
    Open(ByNumbersCreation(kSmallPicture));
    Engine::Screen::Turn();
    Step(2);
    EXPECT_EQ(Engine::Screen::SizeInPoints(), upright);
    player.GoBack();
    // The screen may already have followed the turn made during the game. Another turn would then
    // bring it back upright, so it is made only if the size has not changed.
    if (Engine::Screen::SizeInPoints() == upright) Engine::Screen::Turn();
    Step(2);
    EXPECT_NE(Engine::Screen::SizeInPoints(), upright);
}

/// Two games open at once, as when one picture was opened twice: each hears only its own game, and the one that goes
/// takes none of the other's handlers with it.
TEST_F(GameViewControllerTest, TwoGamesOpenAtOnceLeaveEachByItsOwnBackButton) {
    Handle<Game> under = &Show(ByNumbersCreation(kSmallPicture), GameMode::ByNumbers);
    Advance(2);
    Handle<Game> over = &Show(ByNumbersCreation(kMagicPicture), GameMode::Free);
    Advance(2);
    ASSERT_TRUE(under->Manager().GameMode() && over->Manager().GameMode());

    over->BackButtonPressed();
    Advance(1);
    // A dismissed game may be destroyed, and its handle is then empty, so either state counts as
    // closed. A plain pointer could not be asked that.
    EXPECT_TRUE(!over || over->IsDismissed());
    ASSERT_TRUE(under && !under->IsDismissed());
    EXPECT_FALSE(under->HasLeft());

    under->BackButtonPressed();
    Advance(1);
    EXPECT_TRUE(!under || under->IsDismissed());
}

TEST_F(GameViewControllerTest, AGameUnderAnotherHearsNoneOfItsEvents) {
    Handle<Game> under = &Show(ByNumbersCreation(kSmallPicture), GameMode::ByNumbers);
    player.WaitForGame();
    const auto* mode = dynamic_cast<const Gameplay::Vorlin::ByNumbersMode*>(under->Manager().GameMode());
    ASSERT_TRUE(mode);
    const auto& steps = mode->GetSteps().steps;
    const auto stepOf = [&] {
        // The gem of the first selected item stands for the step that the game is on, and an empty
        // string for no selection.
        const auto* item = under->ShopWrapper().GetShop().GetFirstSelectedItem();
        return item ? item->GetGemId() : std::string();
    };
    const std::string step = stepOf();
    ASSERT_FALSE(step.empty());
    // With one step alone there would be nothing to advance to, and the unchanged step below would
    // prove little.
    ASSERT_GT(steps.size(), 1u);

    // The game over it starts, shows its first step, and is left.
    Handle<Game> over = &Show(ByNumbersCreation(kMagicPicture), GameMode::ByNumbers);
    player.WaitForGame();
    over->BackButtonPressed();
    Advance(1);
    ASSERT_TRUE(!over || over->IsDismissed());
    // The other game began and showed a step of its own. The one under it must keep its selected
    // gem, an empty board and an unfinished step.
    EXPECT_EQ(stepOf(), step);
    EXPECT_EQ(under->Manager().Board().Pairs().size(), 0u);
    EXPECT_FALSE(mode->IsStepOver());
}

}  // namespace Pelmar::Testing
