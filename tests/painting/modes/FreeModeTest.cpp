/*
 * Plays the free mode, in which the gems selected in the tray decide what a stroke paints and a
 * touch on a painted slot can take its gem away. Rows 0 and 2 share a shape and so compete for one
 * selection, which several tests use to put different gems on like slots. Progress is read from
 * the running game while painting, and from the creation after closing.
 */
#include "painting/modes/FreeMode.hpp"
#include "support/PaintingTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

using FreeModeTest = Testing::PaintingTest;

TEST_F(FreeModeTest, APictureIsPaintedFreelyAndReopensTheSame) {
    OpenFree();
    // Down a column: only the slots of the first one's shape.
    Drag(At(0), At(3 * kRowLength));
    Settle();
    // The creation is not written while the picture is being painted; the running game alone knows
    // these gems.
    EXPECT_EQ(creation->progress, "");
    // Rows hold seven slots, so slot 14 is the first of row 2. The stroke also crossed slot 7,
    // which has another shape and stays empty.
    EXPECT_THAT(game->GetProgress().entries, testing::ElementsAre("0," + kGems[0], "14," + kGems[0]));

    StrokeFrom(1, kRowLength - 1);
    Tap(Item(2).GetItemPosition());
    // Item 2 replaces item 0, whose shape it shares, and the selections for the other shapes
    // remain.
    EXPECT_THAT(Tray().GetSelectedItems(), testing::UnorderedElementsAre(&Item(1), &Item(2), &Item(3)));
    StrokeFrom(2 * kRowLength + 1, 3 * kRowLength - 1);
    StrokeRow(1);
    Drag(Item(3).GetItemPosition(), At(3 * kRowLength));
    Drag(Item(3).GetItemPosition(), At(3 * kRowLength + 1));
    for (int slot = 3 * kRowLength + 2; slot < 4 * kRowLength; ++slot) Tap(At(slot));
    Settle();
    ASSERT_TRUE(Board().IsCompleted());
    // Its neighbour, slot 14, still carries the first gem, so a shape can mix gems on one board.
    EXPECT_EQ(Board().TryGetPair(2 * kRowLength + 1)->gem->ID(), kGems[2]);
    ExpectEveryGemSeated();

    const auto painted = game->GetProgress().entries;
    Close();
    OpenFree();
    // The comparison includes the order of painting, not just which gem is on which slot.
    EXPECT_EQ(game->GetProgress().entries, painted);
    ExpectEveryGemSeated();
}

TEST_F(FreeModeTest, ARemovalStrokeTakesOnlyGemsLikeItsFirst) {
    OpenFree();
    StrokeRow(0);
    Settle();
    // The first tap takes the gem away and the one after the selection paints the slot anew,
    // leaving one different gem in the middle of the row.
    Tap(At(3));
    Tap(Item(2).GetItemPosition());
    Tap(At(3));
    Settle();
    // The stroke begins on a gem of the first kind, so it removes the other six and passes over
    // slot 3.
    StrokeRow(0);
    Settle();
    EXPECT_THAT(game->GetProgress().entries, testing::ElementsAre("3," + kGems[2]));
    ExpectEveryGemSeated();
}

TEST_F(FreeModeTest, ASlotRepaintedDuringItsRemovalKeepsItsNewGem) {
    OpenFree();
    StrokeRow(0);
    Settle();
    TouchDown(At(0));
    // A short move within the slot makes this a stroke and not a tap.
    TouchMove(At(0) + Vec2{10, 0});
    TouchUp(At(0) + Vec2{10, 0});
    Step();
    Tap(At(0));
    ASSERT_TRUE(StepUntil([&] { return Board().TryGetPair(0).has_value(); }));
    // Seven gems are seated and an eighth is still leaving.
    ASSERT_EQ(GemsOnBoard(), kRowLength + 1) << "the old gem is still on its way out";
    Settle();
    Close();
    // The end of the old gem's removal must not clear the slot for the new one.
    EXPECT_EQ(creation->ComputeTotalProgress(), kRowLength);
}

TEST_F(FreeModeTest, ALongPressPicksTheGemInTheTrayAndStartsNoStroke) {
    OpenFree();
    StrokeRow(0);
    Tap(Item(2).GetItemPosition());
    Settle();
    TouchDown(At(0));
    // Holding still picks the gem under the finger, so item 0 takes the selection back from item
    // 2.
    Advance(0.8f);
    EXPECT_TRUE(Item(0).IsSelected());
    EXPECT_FALSE(Item(2).IsSelected());
    TouchMove(At(1));
    Step();
    TouchUp(At(1));
    Settle();
    // Moving on and lifting the finger after the long press neither removes nor adds a gem.
    EXPECT_EQ(Board().Pairs().size(), kRowLength);
}

TEST_F(FreeModeTest, AShapeWithoutASelectedGemIsNeitherPaintedNorPanned) {
    OpenFree();
    Tray().DeselectAll();
    StrokeRow(0);
    Settle();
    EXPECT_TRUE(Board().Pairs().empty());
    // The stroke started on a slot, so it must not fall back to moving the picture either.
    EXPECT_EQ(Board().GetTransform().LocalPosition(), Vec2(0, 0));
}

TEST_F(FreeModeTest, EndingTheModeMidDragSendsTheGemHome) {
    OpenFree();
    TouchDown(Item(0).GetItemPosition());
    Step();
    TouchMove(At(0));
    Step();
    // The item is invisible while its gem is under the finger.
    ASSERT_EQ(GemAlphaOf(Item(0)), 0);
    // The finger is still down, so no touch event will end the drag; ending the mode has to do it.
    game->ResetGameMode();
    Settle();
    EXPECT_EQ(GemsOnBoard(), 0);
    EXPECT_EQ(GemAlphaOf(Item(0)), 1);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
