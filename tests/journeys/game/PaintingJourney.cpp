/*
 * Drives the painting screen by simulated touches, from the first gem to the validated creation,
 * and compares what the board and the bar show with what was saved. The fixture launches the app
 * in its constructor, so a test begins with it running and has just to open a creation. Touches go
 * through the player and Tap, state is read back through the static Player accessors, and the
 * stored creation is looked up by its id after a game or a relaunch. Two tests stop while gems are
 * still in flight, because those gems must already count in the save.
 */
#include <fmt/format.h>

#include "app/data/database/VorlinDB.hpp"
#include "engine/storage/Paths.hpp"
#include "engine/storage/Preferences.hpp"
#include "painting/model/ProgressText.hpp"
#include "support/GameScreenTest.hpp"

namespace Pelmar::Testing {

class PaintingJourney : public GameScreenTest {
protected:
    using GameMode = Vorlin::GameMode;

    PaintingJourney() { Launch(); }

    /// With the gems of the picture's default colours.
    static Vorlin::CreationPtr NewFreeCreation() {
        Vorlin::VorlinDB::UnlockGems(Vorlin::Drawing::Get(kSmallPicture)->GetFirstByNumbers()->GetSteps().GetGemIds());
        return Vorlin::Creation::CreateNewFreeCreation(kSmallPicture);
    }

    static std::string Counter() { return Player::Bar().CounterButton().Text(); }
    // The shop must have a selected item, since the result is dereferenced unchecked.
    static std::string CurrentStepGem() { return Player::Bar().GetShop().GetFirstSelectedItem()->GetGemId(); }

    /// Leaves the creation as the older edition's save brings it at the next launch, its cuts left to the slots.
    static void LeaveOlderSave(const Vorlin::ByNumbers& model,
                               const std::vector<Gameplay::Vorlin::GemPlacements::Placement>& gems) {
        std::vector<std::string> entries;
        for (const auto& [slot, gem] : gems) {
            // What stands before the first dash of the key gives way to the marker, so of
            // "ruby-02" the "-02" is kept. A key without a dash would make substr throw, as find
            // then gives npos.
            entries.push_back(Gameplay::Vorlin::ProgressText::Entry(slot, "<SHAPE>" + gem.substr(gem.find('-'))));
        }
        // Doubled braces come out as single ones, so four places are filled: id, drawing, category
        // and progress. Nothing is escaped, so none of these values may hold a quote or a
        // backslash. The creation takes the model's own id, by which it is found after the
        // relaunch.
        Engine::Preferences::SetString(
            "__migration__",
            fmt::format(R"({{"uid": "old player", "unlockedAsset": [], "creation": [{{"id": "{}", "drawingId": "{}",
                "category": "{}", "assetType": 1, "progress": "{}", "creation_date": "01/02/2021 03:04",
                "progress_date": "05/06/2021 07:08"}}]}})",
                        model.id, model.drawingID, model.GetDrawing()->category,
                        Gameplay::Vorlin::ProgressText::Join(entries)));
    }

    /// Ends with its gems queued or in flight, and gives how many the board will then hold.
    int StrokeSomeSlots() {
        Player::Slots slots = Player::PaintableSlots();
        // The shape is copied before erase_if starts to move elements. At least four paintable
        // slots must share it, because resize would pad a shorter list with null pointers.
        std::erase_if(slots, [shape = slots.front()->Type()](const auto* slot) { return slot->Type() != shape; });
        slots.resize(4);
        player.Stroke(slots);
        const auto taken =
            std::ranges::count_if(Player::Board().Slots(), [](const auto* slot) { return !slot->IsEmpty(); });
        // A slot stops being empty before GemCount counts its gem, so the strict comparison shows
        // that some gems are still on their way. Equal numbers would mean that the stroke had
        // already landed and that the callers interrupt nothing.
        EXPECT_GT(taken, Player::GemCount());
        return static_cast<int>(taken);
    }
};

TEST_F(PaintingJourney, APictureWithAMagicStepIsPaintedReplayedSharedAndValidated) {
    const Vorlin::CreationPtr creation = ByNumbersCreation(kMagicPicture);
    auto& game = Open(creation);
    while (!IsShown(Player::Bar().MagicGemButton())) player.PaintStep();
    player.PaintSome(3);
    // The magic gem fills what is left of the current step: with 40 gems on the board and 9 slots
    // still paintable, 49 are expected.
    const int afterMagic = Player::GemCount() + static_cast<int>(Player::PaintableSlots().size());

    Tap(Player::Bar().MagicGemButton());
    Advance(3);
    EXPECT_EQ(game.CurrentColor(), Color::Black());
    player.TapBackground();
    Advance(0.3f);
    Tap(Player::Bar().SkipButton());
    // The skip brings the count to its end at once, while the colour is given the time below to
    // turn from black to white.
    EXPECT_EQ(Player::GemCount(), afterMagic);
    Advance(2.5f);
    EXPECT_EQ(game.CurrentColor(), Color::White());
    EXPECT_FALSE(IsShown(Player::Bar().SkipButton()));

    player.PaintPicture();
    WaitUntil("the replay", [] { return Player::Visualizing() && Player::Visualizing()->IsInReplay(); });
    WaitUntil(
        "the symbolism", [&game] { return game.MessagePopup().IsShowing(); }, 12);
    EXPECT_THAT(game.MessagePopup().Text(), ::testing::StartsWith("Your Vorlin symbolizes\n"));
    player.ShowButtons();
    EXPECT_EQ(Fakes().reviewFlow.launches, 1);

    Tap(game.CompleteView().BtnShare());
    EXPECT_EQ(Fakes().shareSheet.files.size(), 1u);
    EXPECT_EQ(ReadPicture(Engine::Paths::Join(Engine::Paths::TemporaryCache(), "Vorlin.jpg")).Size(),
              Engine::Screen::Size());
    Tap(game.CompleteView().BtnConfigSpecific());
    EXPECT_TRUE(Player::Visualizing()->IsInReplay());
    player.Validate();

    EXPECT_TRUE(Vorlin::Creation::Get(creation->id)->IsCompleted());
    const auto gems = creation->GetColorModel()->GetSteps().GetGemIds();
    // Exactly the first three gem ids of the model, in whatever order. The matcher reads them
    // through a raw pointer, so the list must hold at least three.
    EXPECT_THAT(Vorlin::VorlinDB::GetUnlockedGemIds(), ::testing::UnorderedElementsAreArray(gems.data(), 3));
    EXPECT_EQ(Vorlin::PlayerProps::ByNumbersSessionCount(), 2);

    // Opened again to be looked at, it brings up its buttons by itself.
    auto& again = Show(creation, GameMode::Visualize);
    WaitUntil("the buttons", [&again] { return again.CompleteView().IsVisible(); });
    player.Validate();
    // Looking at a finished creation adds nothing to the count, even when it is validated again.
    EXPECT_EQ(Vorlin::PlayerProps::ByNumbersSessionCount(), 2);
}

TEST_F(PaintingJourney, AStepOfAnOlderEditionsSaveEndsWithItsLastGem) {
    const Vorlin::ByNumbersPtr model = Vorlin::Drawing::Get(kSmallPicture)->GetFirstByNumbers();
    const auto& steps = model->GetSteps().steps;
    ASSERT_GE(steps.size(), 3u);
    // The whole first step, and the second but for its last slot.
    std::vector<Gameplay::Vorlin::GemPlacements::Placement> saved;
    for (const int slot : steps[0].placements) saved.emplace_back(slot, steps[0].key);
    for (const int slot : steps[1].placements) saved.emplace_back(slot, steps[1].key);
    // With steps of 12 and 8 slots, 19 gems would be saved and one slot left to paint.
    saved.pop_back();
    LeaveOlderSave(*model, saved);
    Relaunch();
    // The marker must outlast the migration, or the opening below would no longer have to find the
    // cuts from the slots.
    ASSERT_THAT(Vorlin::Creation::Get(model->id)->progress, ::testing::HasSubstr(",<SHAPE>-"));

    Open(Vorlin::Creation::Get(model->id));
    EXPECT_THAT(Player::Board().Pairs(), ::testing::SizeIs(saved.size()));
    ASSERT_EQ(CurrentStepGem(), steps[1].key);
    ASSERT_EQ(Player::PaintableSlots().size(), 1u);
    player.PaintStep();
    EXPECT_EQ(CurrentStepGem(), steps[2].key);
    EXPECT_EQ(Player::PaintableSlots().size(), steps[2].placements.size());

    player.PaintPicture();
    player.Validate();
    EXPECT_TRUE(Vorlin::Creation::Get(model->id)->IsCompleted());
}

TEST_F(PaintingJourney, AFreeCreationGoesToItsShowWithTheGemsInFlightAndBack) {
    const Vorlin::CreationPtr creation = NewFreeCreation();
    auto& game = Open(creation, GameMode::Free);
    const int slots = static_cast<int>(Player::Board().Slots().size());
    const auto items = Player::Bar().GetShop().GetItems();
    EXPECT_EQ(Counter(), std::to_string(slots));

    const int painted = StrokeSomeSlots();
    // There is no wait after the stroke, so the save has to include gems that have not landed.
    Tap(Player::Bar().NextButton());
    EXPECT_EQ(SavedGemCount(creation->id), painted);
    player.ShowButtons();
    Tap(game.CompleteView().BtnConfigSpecific());
    player.WaitForGame();
    // With 60 slots and 4 of them painted, the counter comes back as 56.
    EXPECT_EQ(Counter(), std::to_string(slots - painted));
    EXPECT_EQ(Player::Bar().GetShop().GetItems(), items);
    EXPECT_EQ(game.CurrentColor(), Color::White());

    player.PaintPicture();
    EXPECT_FALSE(IsShown(Player::Bar().CounterButton()));
    // Tapping a filled slot takes its gem off, which brings the hidden counter back at 1 and
    // leaves one gem fewer for the last save.
    Tap(*Player::Board().Slots().front());
    EXPECT_EQ(Counter(), "1");
    EXPECT_TRUE(IsShown(Player::Bar().CounterButton()));

    Tap(Player::Bar().NextButton());
    player.Validate();
    EXPECT_EQ(SavedGemCount(creation->id), slots - 1);
}

TEST_F(PaintingJourney, NoWayOfStoppingMidStrokeLosesAGem) {
    // Where Kill is used it follows at once, so whatever the next launch finds was saved by the
    // step before it.
    const std::pair<const char*, std::function<void()>> stops[] = {
        {"going back",
         [this] {
             player.GoBack();
             Kill();
         }},
        {"quitting", [this] { Quit(); }},
        {"being killed in the background",
         [this] {
             Engine::Runtime::Current().SetFocus(false);
             Kill();
         }},
        {"being dismissed",
         [this] {
             Player::Game().Dismiss(false);
             Kill();
         }},
    };
    Vorlin::PlayerProps::SetAutoZoom(false);
    for (const GameMode mode : {GameMode::ByNumbers, GameMode::Free}) {
        // The id is copied because the creation is looked up afresh after each relaunch.
        const std::string id = (mode == GameMode::Free ? NewFreeCreation() : ByNumbersCreation(kSmallPicture))->id;
        for (const auto& [name, stop] : stops) {
            SCOPED_TRACE(name);
            // Clears the gems that the previous way of stopping left on the same creation.
            Vorlin::Creation::Get(id)->Restart();
            Open(Vorlin::Creation::Get(id), mode);
            const int painted = StrokeSomeSlots();
            stop();

            Relaunch();
            Open(Vorlin::Creation::Get(id), mode);
            EXPECT_EQ(Player::GemCount(), painted);
            // One more gem shows that the reopened board still takes paint, and going back leaves
            // the game before the next round opens it.
            player.PaintSome(1);
            player.GoBack();
        }
    }
}

}  // namespace Pelmar::Testing
