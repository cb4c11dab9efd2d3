/*
 * Checks how a board keeps its slots, gems, filters and numbers consistent while gems come and go.
 * A gem enters in two stages: CreatePair reserves the slot as FILLING, then AddPair settles it as
 * FILLED. Removal has two stages as well, RemovePair and then DestroyPair, and another gem may
 * take the slot between them. The tests start from the five by five board of the fixture, whose
 * Launch covers the first stage of entry and whose Lay covers both. Touches are given in screen
 * points, so they go through a camera before they reach a slot.
 */
#include "engine/gestures/Gestures.hpp"
#include "engine/tweens/Tweens.hpp"
#include "gems/views/GPUGemImpl.hpp"
#include "painting/board/BoardTest.hpp"
#include "painting/events/BoardEvents.hpp"
#include "painting/events/InteractAtBoardEvent.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using STATES = BoardSlotView::STATES;

// Keeps the board's own sequence instead of sorting, because that sequence is what the callers
// compare.
std::vector<int> PairOrder(const BoardView& board) {
    std::vector<int> order;
    for (const BoardViewPair& pair : board.Pairs()) order.push_back(pair.slot->Index());
    return order;
}

TEST_F(BoardTest, AGemComesAndGoesWithItsEvents) {
    std::vector<std::string> heard;
    EventsManager::RegisterEvent<BoardGemAddingEvent>([&](const auto&) { heard.push_back("adding"); });
    EventsManager::RegisterEvent<BoardGemAddedEvent>([&](const auto& event) { heard.push_back(event.gem->ID()); });
    EventsManager::RegisterEvent<BoardGemRemovingEvent>([&](const auto&) { heard.push_back("removing"); });
    EventsManager::RegisterEvent<BoardGemRemovedEvent>([&](const auto&) { heard.push_back("removed"); });

    const BoardViewPair pair = Launch(3);
    EXPECT_EQ(SlotAt(3).GetState(), STATES::FILLING);
    // A gem still in flight can't be removed. The refusal is also silent: the list of events at
    // the end has no "removing" for it.
    EXPECT_FALSE(board->RemovePair(pair));
    EXPECT_TRUE(board->AddPair(pair));
    // The slot is taken, so the second gem is refused. It still accounts for the second "adding"
    // in the list, with no gem id after it.
    EXPECT_FALSE(board->AddPair(Launch(3, kGemB)));
    EXPECT_EQ(SlotAt(3).GetState(), STATES::FILLED);
    EXPECT_EQ(SlotAt(3).EmbosseAlpha(), 0);

    // Slot 2 is empty and 99 is beyond the 25 slots. Both are passed over, and slot 3 alone gives
    // one "removing" and one "removed".
    board->DestroyPairs(std::vector{2, 3, 99});
    Step();
    EXPECT_TRUE(SlotAt(3).IsEmpty());
    EXPECT_EQ(SlotAt(3).EmbosseAlpha(), 1);
    EXPECT_FALSE(pair.gem);
    EXPECT_THAT(heard, ElementsAre("adding", kGemA, "adding", "removing", "removed"));
}

TEST_F(BoardTest, TheEndOfARemovalSparesAGemRepaintedMeanwhile) {
    const BoardViewPair removed = Lay(3);
    board->RemovePair(removed);
    const BoardViewPair repainted = Lay(3, kGemB);
    // This pair is out of date, as slot 3 now holds kGemB. Destroying by slot index instead of by
    // pair would take the new gem away.
    board->DestroyPair(removed);

    EXPECT_EQ(board->TryGetPair(3), repainted);
    EXPECT_EQ(SlotAt(3).GetState(), STATES::FILLED);
}

TEST_F(BoardTest, PairsKeepTheOrderInWhichTheyCame) {
    EXPECT_EQ(board->GetMostUsedGemId(), std::nullopt);
    // Each gem is used twice, so the order decides the tie: slot 7 came first and holds kGemA.
    // Once slot 7 is emptied and laid again it goes to the end, slot 9 leads, and kGemB wins with
    // the same counts.
    board->ApplyProgress({{7, kGemA}, {9, kGemB}, {1, kGemB}, {0, kGemA}});
    EXPECT_EQ(board->GetMostUsedGemId(), kGemA);

    board->DestroyPair(*board->TryGetPair(7));
    Lay(7);
    EXPECT_THAT(PairOrder(*board), ElementsAre(9, 1, 0, 7));
    EXPECT_EQ(board->GetMostUsedGemId(), kGemB);
}

TEST_F(BoardTest, ADamagedSaveLosesOnlyItsDamagedEntries) {
    // Indexes -1 and 25 fall just outside 0 to 24 and are dropped without a warning. The unknown
    // gem occurs twice but is reported once.
    board->ApplyProgress({{-1, kGemA}, {2, "opal-999"}, {25, kGemA}, {4, kGemA}, {5, "opal-999"}});

    EXPECT_THAT(PairOrder(*board), ElementsAre(4));
    EXPECT_TRUE(SlotAt(2).IsEmpty());
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("opal-999")));
}

TEST_F(BoardTest, AGemRestsExactlyOnItsSlotAfterOverlappingShakes) {
    const int mirrored = 5;
    ASSERT_LT(SlotAt(mirrored).GetTransform().LocalScale().x * SlotAt(mirrored).GetTransform().LocalScale().y, 0);
    board->RotateAround(100, 100, 40);
    Gems::Gem& gem = *Lay(mirrored).gem;
    // Each shake begins while the one before still has the gem turned, as the EXPECT_NE shows. A
    // shake that took the current pose as its resting pose would leave the gem askew, so the final
    // comparisons are exact.
    for (int shake = 0; shake < 3; ++shake) {
        GemExtensions::Shake(board->Context(), gem, true, true);
        Step(5);
        EXPECT_NE(gem.GetTransform().Angle(), SlotAt(mirrored).GetTransform().Angle());
    }
    Advance(1);

    EXPECT_EQ(gem.GetTransform().Position(), PositionOf(mirrored));
    EXPECT_EQ(gem.GetTransform().Angle(), SlotAt(mirrored).GetTransform().Angle());
    EXPECT_EQ(gem.Size(), Vec2(SlotAt(mirrored).VorlinSlotModel().s * 73));
}

TEST_F(BoardTest, AGemBlursInFlightAndNotOnceItHasLanded) {
    const BoardViewPair pair = Launch(0);
    const auto& gem = dynamic_cast<Gems::GPUGemImpl&>(*pair.gem);
    EXPECT_TRUE(gem.GemSprite().Renderer->IsUsingBlur());
    board->AddPair(pair);
    EXPECT_FALSE(gem.GemSprite().Renderer->IsUsingBlur());
}

TEST_F(BoardTest, ATouchFindsTheNearestSlotsFirstHoweverTheBoardLies) {
    board->RotateAround(300, 700, 75);
    board->SetScaleAround(500, 900, 0.3f);
    // The point is 0.6 of the way from slot 11 to slot 12: within reach of both, but nearer to 12.
    // Turning and shrinking the board first makes the lookup depend on its transform.
    const Vec2 touch = OnScreen(Lerp(PositionOf(11), PositionOf(12), 0.6f));
    EXPECT_THAT(Indexes(board->GetSlotsAt(touch, false)), ::testing::IsSupersetOf({11, 12}));
    EXPECT_EQ(board->GetSlotAt(touch, false), &SlotAt(12));
    // With no filter set, a filtered lookup finds nothing; it does not fall back to all slots.
    EXPECT_THAT(board->GetSlotsAt(touch, true), IsEmpty());
    EXPECT_THAT(board->GetSlotsAt(OnScreen({0, 400}), false), IsEmpty());

    board->SetFilters(std::vector{11, 0});
    EXPECT_EQ(board->GetSlotAt(touch, true), &SlotAt(11));

    // While the gem flies, slot 12 is neither a pair nor empty. The pair lookup gives nothing, and
    // the search for an empty slot moves on to 11.
    const BoardViewPair pair = Launch(12);
    EXPECT_EQ(board->GetPairAt(touch, false), std::nullopt);
    EXPECT_EQ(board->TryGetEmptySlotAt(touch, false), &SlotAt(11));
    board->AddPair(pair);
    EXPECT_EQ(board->GetPairAt(touch, false), pair);
}

TEST_F(BoardTest, ABoardSeesTheScreenThroughTheCameraThatItIsHanded) {
    auto& aside = Engine::SceneObject::Create("Camera Aside").AddComponent<Engine::Camera>();
    aside.GetTransform().SetPosition({2000, 0});
    // Moved and turned, this camera maps the middle of the board to another screen point than the
    // main one does. Each board must therefore answer only to the point computed with its own
    // camera.
    aside.GetTransform().SetAngle(30);
    GameContext game = GameContext::Gather();
    game.camera = &aside;
    const Testing::MemoryCreation other = Testing::GridCreation(25, 3);
    BoardView& filmed = Testing::OpenBoard(other, game);
    Step();

    const Vec2 middle = filmed.GetSlotById(12).GetTransform().Position();
    EXPECT_EQ(filmed.GetSlotAt(aside.WorldToScreen(middle), false), &filmed.GetSlotById(12));
    EXPECT_EQ(filmed.GetSlotAt(OnScreen(middle), false), nullptr);
    EXPECT_EQ(board->GetSlotAt(OnScreen(middle), false), &SlotAt(12));
}

TEST_F(BoardTest, EachFilterReplacesTheLast) {
    board->ApplyProgress({{2, kGemB}, {3, kGemA}, {5, kGemB}});
    board->SetFiltersFromType(Gems::GemInfos::shape_type::carre);
    // Cuts repeat every three slots, so the carre ones are 2, 5, 8 and so on up to 23. Slots 2 and
    // 5 hold gems and drop out, since this list covers empty slots only.
    EXPECT_THAT(Indexes(board->GetFilteredEmbosses()), ElementsAre(8, 11, 14, 17, 20, 23));
    board->SetFiltersFromGemId(kGemB);
    EXPECT_THAT(Indexes(board->ToFiltered(board->Slots())), ElementsAre(2, 5));
    board->ClearFilters();
    EXPECT_THAT(board->ToFiltered(board->Slots()), IsEmpty());
}

TEST_F(BoardTest, AllListenersOfATouchSeeTheBoardAsTheFirstDid) {
    Engine::TapGesture tap;
    InteractAtBoardEvent touch(*board, InteractionType::Tap, tap);
    touch.focus = OnScreen(PositionOf(12));
    board->SetFilters(std::vector{12});
    // This first reading fixes the list of empty slots for the event, so slot 12 is still in it
    // after a gem lands there. The pairs are first asked for after the landing, and so include the
    // new one.
    EXPECT_THAT(Indexes(touch.FilteredEmbosses()), ElementsAre(12));

    const BoardViewPair pair = Lay(12);
    EXPECT_THAT(Indexes(touch.FilteredEmbosses()), ElementsAre(12));
    EXPECT_THAT(touch.FilteredPairs(), ElementsAre(pair));
}

TEST_F(BoardTest, ABoardClosedBeforeItsSlotsAreIndexedLeavesTheOtherAlone) {
    {
        // No step runs between opening and closing, so the slots of this large board are not
        // indexed yet and the lookup must cope with that. The destruction phase is raised by hand
        // to finish the closing before the next steps, where leftover work would show.
        BoardView& hasty = Testing::OpenBoard(Testing::GridCreation(2000, 3));
        EXPECT_THAT(hasty.GetSlotsAt(OnScreen({0, 0}), false), IsEmpty());
        hasty.Owner().Parent()->Destroy();
        Engine::Runtime::On(Engine::Phase::Destruction).Raise();
    }
    Step(2);
    EXPECT_EQ(SlotAt(0).EmbosseAlpha(), 1);
}

TEST_F(BoardTest, ASlotOfAnotherBoardIsRefusedAndLeftAsItWas) {
    const Testing::MemoryCreation larger = Testing::GridCreation(100, 3);
    BoardView& other = Testing::OpenBoard(larger);
    Step();
    // Index 3 exists on both boards and 80 only on the larger one. Ownership has to rest on the
    // slot itself, because an index check would accept 3.
    for (const int index : {3, 80}) {
        SCOPED_TRACE(index);
        BoardSlotView& foreign = other.GetSlotById(index);
        const BoardViewPair pair = board->CreatePair(
            foreign, GemExtensions::CreateGem(board->Context(), kGemA, Depth::FRONT, &board->GetTransform(), true));
        EXPECT_FALSE(board->Owns(foreign));
        EXPECT_FALSE(board->TryGetPair(foreign));
        EXPECT_FALSE(board->AddPair(pair));
        EXPECT_EQ(foreign.GetState(), BoardSlotView::STATES::EMPTY);
    }
    EXPECT_TRUE(board->Pairs().empty());
    EXPECT_TRUE(board->Owns(SlotAt(3)));
    Lay(3);
    EXPECT_EQ(board->Pairs().size(), 1u);
}

TEST_F(BoardTest, NumbersShowOnEmptySlotsAlone) {
    Lay(0);
    board->AddNumbers(std::vector{0, 3, 6}, 12, Color::Black());
    Advance(0.25f);
    EXPECT_NEAR(SlotAt(3).NumberTransparency(), 0.71f, 0.02f);
    EXPECT_EQ(SlotAt(3).Text(), "12");
    EXPECT_EQ(SlotAt(4).Text(), "");

    // The gem lands while the number of slot 6 is still fading in. The number has to end at 0
    // instead of finishing its fade.
    const BoardViewPair pair = Lay(6);
    Advance(0.6f);
    const auto alphas = [&] {
        return std::vector{SlotAt(0).NumberTransparency(), SlotAt(3).NumberTransparency(),
                           SlotAt(6).NumberTransparency()};
    };
    EXPECT_THAT(alphas(), ElementsAre(0, 1, 0));

    // With the gem gone, showing the slots again brings back the number of slot 6 too. Slot 0 is
    // still filled and stays without one.
    board->DestroyPair(pair);
    board->ToggleSlots(true, 0.1f, Ease::Linear);
    Advance(0.6f);
    EXPECT_THAT(alphas(), ElementsAre(0, 1, 1));

    board->ToggleSlots(false, 0.1f, Ease::Linear);
    Advance(0.6f);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0));
    EXPECT_EQ(SlotAt(3).EmbosseAlpha(), 0);

    // After 0.2 seconds the emboss of slot 3 is back while the numbers are still at 0. Slot 0
    // shows no emboss because its gem covers it.
    board->ToggleSlots(true, 0.1f, Ease::Linear);
    Advance(0.2f);
    EXPECT_THAT(alphas(), ElementsAre(0, 0, 0));
    EXPECT_EQ(SlotAt(3).EmbosseAlpha(), 1);
    EXPECT_EQ(SlotAt(0).EmbosseAlpha(), 0);
}

TEST_F(BoardTest, ANumberReadsUprightOnATurnedAndMirroredSlot) {
    board->RotateAround(390, 844, 30);
    board->AddNumbers(std::vector{5}, 7, Color::Hex(0xff0000));
    Advance(0.6f);

    // A seven is a bar along the top, with a stem that ends left of the middle.
    Vec2 upperSum{0, 0}, lowerSum{0, 0};
    int upper = 0, lower = 0;
    // The digit is pure red, so a low green value picks out its pixels. They are counted above and
    // below the centre, and their offsets summed to give a mean x for each half.
    for (float y = -20; y < 20; ++y) {
        for (float x = -20; x < 20; ++x) {
            if (PixelAt(PositionOf(5) + Vec2(x, y)).g > 60) continue;
            ++(y > 0 ? upper : lower);
            (y > 0 ? upperSum : lowerSum) += Vec2(x, y);
        }
    }
    // Stops the test before the division below if hardly any of the stem was found. An upside-down
    // seven would fail the count, and a mirrored one would have its stem on the right.
    ASSERT_GT(lower, 10);
    EXPECT_GT(upper, lower * 1.3);
    EXPECT_LT(lowerSum.x / lower, upperSum.x / upper - 1);
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
