/*
 * Exercises the paint engine, which queues gems, flies them to their slots and registers them on
 * the board when they land. The fixture opens the free mode, and the tests then either touch the
 * board or call the game and the engine directly to reach states that touches would not give. Many
 * checks are made between two steps, while gems are in flight, and settling afterwards shows that
 * the board and the tray agree again.
 */
#include "engine/runtime/Time.hpp"
#include "engine/scene/Scene.hpp"
#include "gems/effects/PaintParticleSystem.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/paint/PaintEngineConfig.hpp"
#include "support/PaintingTest.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class PaintEngineTest : public Testing::PaintingTest {
protected:
    PaintEngineTest() { OpenFree(); }

    PaintEngine& Painter() { return game->GetPaintEngine(); }
    // The end is exclusive: row 1 gives slots 7 to 13.
    BoardView::SlotViews Row(int row) {
        const auto first = Board().Slots().begin() + row * kRowLength;
        return {first, first + kRowLength};
    }
    int ShownGems() { return static_cast<int>(Board().Owner().FindAllInChildren<Gems::Gem>().size()); }
};

TEST_F(PaintEngineTest, TheQueueDrainsAsAStreamWhoseRateFollowsItsLength) {
    // The expected counts fit a queue length divided by 25.5 and rounded up: 28 waiting gems start
    // 2, the remaining 26 start 2 more, and 24 and 23 start one each. That gives 2, 4, 5 and 6.
    PaintEngineConfig::Instance().gemBufferMaxDuration = 25.5f * Engine::Time::kPhysicsStep;
    const auto flights = Record<BoardAnimationEvent::Add::Paint>();
    game->PaintSlots(Board().Slots(), Item(0));
    for (const std::size_t started : {2u, 4u, 5u, 6u}) {
        Engine::Runtime::Current().Step(Engine::Time::kPhysicsStep);
        EXPECT_EQ(flights->size(), started);
    }
    EXPECT_EQ(flights->back().pending, 4 * kRowLength - 6);
    EXPECT_EQ(flights->back().inProgress, 5);
}

TEST_F(PaintEngineTest, AnItemIsHiddenUntilTheLastOfItsGemsHasLanded) {
    Tap(At(0));
    Advance(0.3f);
    Tap(At(1));
    ASSERT_TRUE(StepUntil([&] { return Board().Pairs().size() == 1; }));
    // Shorter than the 0.3 seconds between the taps, so the second gem is still flying when the
    // item is checked.
    Advance(0.2f);
    EXPECT_EQ(GemAlphaOf(Item(0)), 0);
    Settle();
    EXPECT_EQ(GemAlphaOf(Item(0)), 1);
}

TEST_F(PaintEngineTest, AFillOfTheWholeStepSettlesTheQueueFirst) {
    const auto landings = Record<BoardGemAddedEvent>();
    const BoardView::SlotViews row = Row(0);
    game->PaintSlots(std::span(row).first(5), Item(0));
    // Two steps leave the first five gems unfinished when the fill of the whole row begins.
    Step(2);
    bool done = false;
    Painter().AnimateSlotFilling(row, kGems[0], [&] { done = true; });
    // No step has run since the call, so the fill itself must have seated the five gems at once.
    EXPECT_EQ(Board().Pairs().size(), 5u);
    Settle();
    EXPECT_TRUE(done);
    // Seven landings for seven slots: the fill adds the two missing gems and does not paint the
    // others again.
    EXPECT_EQ(landings->size(), kRowLength);
    ExpectEveryGemSeated();
}

TEST_F(PaintEngineTest, AGemThatFindsItsSlotTakenIsDestroyed) {
    Tap(At(0));
    Settle();
    // Asks the game directly, because a tap on a filled slot would not paint it.
    game->PaintSlot(Board().GetSlotById(0), Item(2));
    Settle();
    EXPECT_THAT(game->GetProgress().entries, testing::ElementsAre("0," + kGems[0]));
    // The gem is gone, but its item must still learn that the flight has ended, or it would stay
    // hidden.
    EXPECT_EQ(GemAlphaOf(Item(2)), 1);
    ExpectEveryGemSeated();
}

TEST_F(PaintEngineTest, GemsComeToRestOnTheirSlotsThoughTheBoardTurnsUnderThem) {
    Drag(Item(3).GetItemPosition(), At(3 * kRowLength));
    game->PaintSlots(Row(1), Item(1));
    // Moves, zooms and turns the board while the gems are in flight, so a target fixed at take-off
    // would miss the slot.
    Pinch({0, 0}, 100, 200, 120, 0.8f);
    Settle();
    EXPECT_EQ(Board().Pairs().size(), kRowLength + 1);
    ExpectEveryGemSeated();
}

TEST_F(PaintEngineTest, GemsTappedWhileTheyShakeComeToRestOnTheirSlots) {
    // The mode is changed because a tap on a seated gem takes it away in free mode.
    Close();
    OpenByNumbers();
    Tap(At(0));
    ASSERT_TRUE(StepUntil([&] { return !Board().Pairs().empty(); }));
    const int ticks = Fakes().haptics.ticks;
    for (int tap = 0; tap < 5; ++tap) Tap(At(0));
    // Every tap is felt, even when it comes while the gem is still shaking from the one before.
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 5);
    Settle();
    ExpectEveryGemSeated();
}

TEST_F(PaintEngineTest, AReplayShowsTheGemsInTheOrderOfPaintingAndCanBeSkipped) {
    int ends = 0;
    // With nothing painted there is nothing to show, and the callback still has to come, before
    // the call returns.
    Painter().AnimateReplay([&] { ++ends; });
    EXPECT_EQ(ends, 1);

    // Painted from right to left, so that replaying by slot index would show the wrong gems first.
    StrokeFrom(kRowLength - 1, 0);
    Settle();
    Painter().AnimateReplay([&] { ++ends; });
    EXPECT_EQ(ShownGems(), 0);
    ASSERT_TRUE(StepUntil([&] { return ShownGems() == 2; }));
    // The second gem painted was on the last slot but one.
    EXPECT_TRUE(Board().TryGetPair(kRowLength - 2)->gem->Owner().ActiveSelf());

    AnimationsManager::CompleteAllPaintingSequences();
    EXPECT_EQ(ShownGems(), kRowLength);
    // Skipping shows the rest and ends the replay exactly once; the other end came from the empty
    // replay.
    EXPECT_EQ(ends, 2);
}

TEST_F(PaintEngineTest, TheAdaptingEffectIsSwappedOnceForEachChangeOfGem) {
    StrokeRow(0);
    StrokeRow(1);
    Settle();
    // With no mode set, the touches below drive the effect without painting.
    game->ResetGameMode();
    const auto effects = [] { return Engine::Scene::Current().FindAll<VFX::PaintParticleSystem>().size(); };

    game->StartPaintEffectAuto();
    TouchDown(At(kRowLength));
    Step(3);
    EXPECT_EQ(effects(), 1u);
    for (int slot = 0; slot < 3; ++slot) {
        TouchMove(At(slot));
        Step(3);
        // Crossing from row 1 to row 0 changes the gem and adds one effect beside the old one. The
        // two moves that follow stay on the same gem and add none.
        EXPECT_EQ(effects(), 2u);
    }
    game->StopPaintEffect();
    Settle();
    EXPECT_EQ(effects(), 1u);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
