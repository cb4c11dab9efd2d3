/*
 * Checks how a board moves, turns and zooms under pinches, flings, focus requests and resets, as
 * read from its own transform. These movements run over time, so the tests advance the clock
 * before they look at the result. Most of the cases start one movement while another is still
 * running, to settle which of them wins.
 */
#include "painting/board/BoardTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class BoardViewportTest : public BoardTest {
protected:
    Engine::Transform& Placement() const { return board->GetTransform(); }
    float Zoom() const { return Placement().LocalScale().x; }
};

TEST_F(BoardViewportTest, ThePointUnderTheFingersStaysThere) {
    const Vec2 held = PositionOf(8);
    const Vec2 fingers = OnScreen(held);
    // 2.6 is above the board's limit of 2, so ResetScale has to spring back. StopFocus comes three
    // steps into that spring and must not cut it short, or the zoom would never reach 2.
    board->SetScaleAround(fingers.x, fingers.y, 2.6f);
    board->RotateAround(fingers.x, fingers.y, 50);
    board->ResetScale(fingers.x, fingers.y, 2);
    Step(3);
    board->StopFocus();
    Advance(0.3f);

    EXPECT_NEAR(Zoom(), 2, 1e-4);
    EXPECT_NEAR(Placement().Angle(), 50, 1e-4);
    EXPECT_LT(Distance(PositionOf(8), held), 0.01f);
}

TEST_F(BoardViewportTest, ANewPinchTakesOverFromTheSpringBack) {
    board->ResetScale(0, 0, 1);
    Step();
    // The spring towards 1 is still running here. If it were not cancelled, it would pull the zoom
    // away from 1.5 during the wait.
    board->SetScaleAround(0, 0, 1.5f);
    Advance(0.3f);
    EXPECT_FLOAT_EQ(Zoom(), 1.5f);
}

TEST_F(BoardViewportTest, AFlingGlidesToAStopUnlessItIsCaught) {
    board->StopTransform({1200, 0});
    Advance(1);
    const Vec2 rest = Placement().Position();
    EXPECT_NEAR(rest.x, 100, 15);

    board->StopTransform({1200, 0});
    // Caught before any time passes, the second fling adds nothing to the roughly 100 units of the
    // first.
    board->ResetVelocity();
    Advance(1);
    EXPECT_LT(Distance(Placement().Position(), rest), 0.1f);
}

TEST_F(BoardViewportTest, FocusBringsTheNearestEmptySlotOfTheFilterToTheMiddle) {
    int arrivals = 0;
    Lay(12);
    board->SetFilters(std::vector{12});
    // The filter's only slot is filled, so there is no target: no focus starts and the callback is
    // not called.
    board->FocusEmptyEmboss(1, 0, 10, [&] { ++arrivals; });
    EXPECT_FALSE(board->IsFocusing());

    board->SetFilters(std::vector{0, 12, 18});
    // Slot 12 is filled and 18 is nearer to the middle than 0. Of these two requests one is
    // carried out, hence a single arrival, and the angle of 350 is the first one's -10 within a
    // full turn.
    board->FocusEmptyEmboss(1, 0.2f, -10, [&] { ++arrivals; });
    board->FocusEmptyEmboss(1, 0, 10, [&] { ++arrivals; });
    Advance(1.3f);

    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(board->IsFocusing());
    EXPECT_LT(Length(PositionOf(18)), 0.01f);
    EXPECT_NEAR(Placement().Angle(), 350, 1e-3);
    EXPECT_FLOAT_EQ(Zoom(), 2 * board->DefaultScale());
}

TEST_F(BoardViewportTest, AStoppedFocusStaysWhereItIsAndAnotherMayFollow) {
    // A focus that is stopped must not report an arrival, so its callback fails the test.
    board->FocusEmptyEmboss(1, 0, 10, [] { FAIL(); });
    Advance(0.3f);
    board->StopFocus();
    const float zoom = Zoom();
    Advance(1);
    EXPECT_EQ(Zoom(), zoom);

    board->FocusEmptyEmboss(1, 0, 10);
    EXPECT_TRUE(board->IsFocusing());
}

TEST_F(BoardViewportTest, ResetEndsAtRestWhateverWasMovingTheBoard) {
    int arrivals = 0;
    board->Translate({80, -30});
    board->RotateAround(0, 0, 200);
    board->FocusEmptyEmboss(1, 0, 10);
    board->StopTransform({900, 900});
    Step(3);
    board->ResetTransformation([&] { ++arrivals; });
    Advance(1.5f);

    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Length(Placement().Position()), 1e-3f);
    // The board may come to rest just below 360 degrees as well as at 0. Measuring the shortest
    // turn accepts both.
    EXPECT_NEAR(ShortestTurn(0, Placement().Angle()), 0, 1e-3);
    EXPECT_FLOAT_EQ(Zoom(), board->DefaultScale());
}

TEST_F(BoardViewportTest, SmallSlotsRaiseTheZoomLimit) {
    EXPECT_EQ(board->MaxScale(), 2);
    const auto drawing = std::make_shared<DrawingModel>(Vec2(800), std::vector{Slot(0, {0, 0}, 0, 0.25f)});
    EXPECT_EQ(Testing::OpenBoard(Testing::MemoryCreation(drawing)).MaxScale(), 4);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
