/*
 * Plays the by-numbers mode through touches on a board of four rows, where a row is one step and
 * takes one gem. The tests follow a step from its announcement through dragging, tapping or
 * stroking to the change to the next one, and across closing and reopening. Settling lets flights
 * and step changes finish, so leaving it out is how a test acts while gems are still in the air.
 * Recorders are set up before the mode is opened wherever the opening itself raises the events of
 * interest.
 */
#include "engine/rendering/Renderer.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/modes/ByNumbersMode.hpp"
#include "support/PaintingTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class ByNumbersModeTest : public Testing::PaintingTest {
protected:
    static bool Shows(IShopItem& item, std::string_view mark) {
        // The cast to a reference throws if the item is of another type, while a missing child
        // would be dereferenced as null, so the mark has to exist in the item even when it is not
        // shown.
        const auto* visuals = dynamic_cast<ShopItem&>(item).Owner().FindChild("VisualContainer");
        return visuals->FindChild(mark)->GetComponent<Engine::Renderer>()->Enabled();
    }
};

TEST_F(ByNumbersModeTest, APictureIsPaintedToItsEndByDragsTapsAndStrokes) {
    const auto finishes = Record<GameFinishEvent>();
    const auto steps = Record<ByNumbersMode::NextStepEvent>();
    OpenByNumbers();

    for (int slot = 0; slot < kRowLength; ++slot) {
        // The drop lands 10 points off the centre of the slot, so a drag does not have to be
        // exact.
        Drag(Item(0).GetItemPosition(), At(slot) + Vec2{0, 10});
        Advance(0.1f);
    }
    Settle();
    for (int slot = kRowLength; slot < 2 * kRowLength; ++slot) Tap(At(slot));
    Settle();
    StrokeRow(2);
    Settle();
    // With three of four rows done, a finish here would come one step too early.
    EXPECT_TRUE(finishes->empty());
    StrokeRow(3);
    Settle();

    EXPECT_EQ(finishes->size(), 1u);
    // Four events for four steps: the first comes from opening the mode and the others from
    // completing a row, while completing the last row announces nothing further.
    EXPECT_EQ(steps->size(), 4u);
    ASSERT_TRUE(Board().IsCompleted());
    // Integer division turns a slot index into its row, and the row picks the gem.
    for (const BoardViewPair& pair : Board().Pairs()) EXPECT_EQ(pair.gem->ID(), kGems[pair.slot->Index() / kRowLength]);
    EXPECT_EQ(creation->ComputeTotalProgress(), 4 * kRowLength);
    // The strokes and drags must have painted without also panning the picture.
    EXPECT_EQ(Board().GetTransform().LocalPosition(), Vec2(0, 0));
    ExpectEveryGemSeated();
}

TEST_F(ByNumbersModeTest, ReopeningPassesOverFinishedStepsAndCountsThePlacedGems) {
    OpenByNumbers();
    StrokeRow(0);
    Settle();
    // Starts at the second slot of the row, which leaves step 1 exactly one gem short. Closing
    // follows without settling, so gems still in flight have to be saved too.
    for (int slot = kRowLength + 1; slot < 2 * kRowLength; ++slot) Tap(At(slot));
    Close();

    const auto steps = Record<ByNumbersMode::NextStepEvent>();
    OpenByNumbers();
    // Reopening announces only the step it resumes at, not the finished one before it.
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ(steps->front().step.key, kGems[1]);
    EXPECT_TRUE(Shows(Item(0), "Check") && !Shows(Item(0), "Number"));
    EXPECT_TRUE(Shows(Item(1), "Number") && !Shows(Item(1), "Check"));
    // The second item has index 2, so items are numbered from one.
    EXPECT_EQ(dynamic_cast<ShopItem&>(Item(1)).Index(), 2);

    // A single tap completes the step only if the gems restored from the save were counted.
    Tap(At(kRowLength));
    Settle();
    EXPECT_EQ(steps->back().step.key, kGems[2]);
}

TEST_F(ByNumbersModeTest, ACompleteCreationFinishesAtOnce) {
    OpenByNumbers();
    for (int row = 0; row < 4; ++row) {
        StrokeRow(row);
        Settle();
    }
    Close();
    const auto finishes = Record<GameFinishEvent>();
    OpenByNumbers();
    EXPECT_EQ(finishes->size(), 1u);
    EXPECT_EQ(Tray().GetItems().size(), 4u);
    // All four items are in the tray, but with no step left to paint none of them is selected.
    EXPECT_EQ(Tray().GetFirstSelectedItem(), nullptr);
}

TEST_F(ByNumbersModeTest, OnlyTheCurrentStepTakesGems) {
    OpenByNumbers();
    Tap(At(kRowLength));
    // The slot belongs to the next step, so the gem must fly back, and its item must be fully
    // visible again.
    Drag(Item(0).GetItemPosition(), At(kRowLength + 3));
    Settle();
    EXPECT_TRUE(Board().Pairs().empty());
    EXPECT_EQ(GemAlphaOf(Item(0)), 1);
    ExpectEveryGemSeated();

    StrokeRow(0);
    Settle();
    // Item 0 now stands for a finished step, and its gem must be refused on the row that has
    // become current.
    Drag(Item(0).GetItemPosition(), At(kRowLength + 3));
    Settle();
    EXPECT_EQ(Board().Pairs().size(), kRowLength);
}

TEST_F(ByNumbersModeTest, AGemDraggedAcrossAStepChangeGoesBackToTheTray) {
    OpenByNumbers();
    StrokeRow(0);
    // There is no settling after the stroke, so the step has not changed yet and its gem can still
    // be picked up. The tray sizes asserted below prove that the change happens while the finger
    // is down.
    const Vec2 item = Item(0).GetItemPosition();
    TouchDown(item);
    Step();
    TouchMove(item - Vec2{0, 40});
    Step();
    ASSERT_EQ(Tray().GetItems().size(), 1u);
    Settle();
    ASSERT_EQ(Tray().GetItems().size(), 2u);

    // The slot belongs to the new step but the dragged gem to the old one, so the drop is refused.
    TouchMove(At(kRowLength));
    Step();
    TouchUp(At(kRowLength));
    Settle();
    EXPECT_TRUE(Board().GetSlotById(kRowLength).IsEmpty());
    EXPECT_EQ(GemAlphaOf(Item(0)), 1);
    ExpectEveryGemSeated();
}

TEST_F(ByNumbersModeTest, ASecondFingerTurnsAStrokeIntoAMoveForGood) {
    OpenByNumbers();
    const Vec2 start = At(0);
    const Vec2 second = At(1);
    const Vec2 lift{0, 60};
    TouchDown(start);
    Step();
    TouchMove(second);
    Step();
    TouchDown(second - Vec2{0, 100}, 1);
    Step();
    // Both fingers move by the same amount, which makes a pure pan without zoom or turn.
    TouchMove(second + lift);
    TouchMove(second - Vec2{0, 100} + lift, 1);
    Step();
    // The picture follows the fingers at nine tenths of their way: 54 points for a lift of 60.
    EXPECT_NEAR(Board().GetTransform().Position().y, 0.9f * lift.y, 0.01f);

    TouchUp(second, 1);
    Step();
    // The first finger is still down and crosses more slots of the row, but the stroke is not
    // resumed. The board keeps just the two gems painted before the second finger came.
    TouchMove(At(4));
    Step();
    TouchUp(At(4));
    Settle();
    EXPECT_EQ(Board().Pairs().size(), 2u);
}

TEST_F(ByNumbersModeTest, TappingTheCurrentItemGlidesToAnEmptySlotOfItsStep) {
    const auto focuses = Record<EmbossFocusEvent>();
    OpenByNumbers();
    Tap(Item(0).GetItemPosition());
    Settle();
    ASSERT_EQ(focuses->size(), 1u);
    EXPECT_FALSE(focuses->front().automatic);
    // The slot in the middle of the row has been brought to the origin.
    EXPECT_LT(Length(At(kRowLength / 2)), 0.01f);
    // The board turns by ten degrees, and either direction will do.
    EXPECT_NEAR(std::abs(ShortestTurn(0, Board().GetTransform().Angle())), 10, 0.01f);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
