/*
 * Covers the life of a game session: saving on leaving, tearing down in mid-flight, the stacks of
 * modes and gesture handlers, and moving the picture by pan, pinch and wheel. Modes and handlers
 * are pushed over the current ones and popped again, even from within their own callbacks. The
 * view tests read position, scale and angle of the board and also check that moving it paints
 * nothing. A long run of random touches looks for states in which gems, slots and tray disagree.
 */
#include "engine/data/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/tweens/Tweens.hpp"
#include "painting/events/GameEvents.hpp"
#include "painting/events/InteractAtBoardEvent.hpp"
#include "painting/gestures/DefaultStaticGameGestures.hpp"
#include "painting/session/GameManager.hpp"
#include "support/PaintingTest.hpp"
#include "ui/buttons/PelmarButton.hpp"

namespace Pelmar::Gameplay::Vorlin {
namespace {

class GameManagerTest : public Testing::PaintingTest {
protected:
    // A drag from here starts on no slot, so it moves the picture where it would otherwise paint.
    static constexpr Vec2 kBesideThePicture{0, -300};

    Engine::Transform& View() { return Board().GetTransform(); }
    float Zoom() { return View().LocalScale().x; }
};

/// Pops itself, and the gesture handler, at the first touch.
struct OneTouchMode final : IGameMode {
    void Enable(GameManager& manager) override {
        EventsManager::RegisterEvent<InteractAtBoardEvent>("one-touch", *this,
                                                           [this, &manager](const InteractAtBoardEvent&) {
                                                               // Both resets run while the event is being delivered
                                                               // to this very callback, and the counter is raised
                                                               // after them. Popping therefore must not destroy the
                                                               // mode at once.
                                                               manager.ResetGameMode();
                                                               manager.ResetGestureDelegate();
                                                               ++touches;
                                                           });
    }
    // Uses the same tag and owner as the registration, so other listeners to the event are not
    // affected.
    void Disable() override { EventsManager::UnregisterEvents("one-touch", *this); }

    int touches = 0;
};

TEST_F(GameManagerTest, LeavingMidStrokeKeepsEveryGem) {
    OpenFree();
    TouchDown(At(0));
    Step();
    TouchMove(At(1));
    Step();
    // Adds the open slots of the first gem's shape to a stroke that is still under way, so most
    // gems are waiting or flying when the game is left.
    game->PaintSlots(Board().GetFilteredEmbosses(), Item(0));

    int savedAtLeave = 0;
    // The total is taken inside the event, which proves that the save is complete before listeners
    // hear of the leave.
    EventsManager::RegisterEvent<GameLeaveEvent>(
        [&](const GameLeaveEvent&) { savedAtLeave = creation->ComputeTotalProgress(); });
    game->Leave();
    // Rows 0 and 2 share the shape, which makes 14 gems.
    EXPECT_EQ(savedAtLeave, 2 * kRowLength);
    // The finger was never lifted, and its movement must not continue the stroke after leaving.
    TouchMove(At(kRowLength));
    Settle();
    ExpectEveryGemSeated();
}

TEST_F(GameManagerTest, LeavingWithoutABoardKeepsTheSave) {
    OpenByNumbers();
    Tap(At(0));
    // The first leave saves the gem in flight. The one after the destruction finds no board and
    // must not replace the save with an empty one.
    game->Leave();
    game->Destroy();
    game->Leave();
    EXPECT_EQ(creation->progress, "0," + kGems[0]);
}

TEST_F(GameManagerTest, ClosingInMidFlightLeavesNothingBehind) {
    OpenByNumbers();
    StrokeRow(0);
    // The game goes first and its view afterwards, both with gems in the air. A tap and the
    // remaining animations then run without them.
    game.reset();
    viewport->Owner().Destroy();
    Settle();
    Tap({0, 0});
    EXPECT_EQ(GameManager::ExistingInstance(), nullptr);
    // A tween still running here would be moving an object that no longer exists.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(GameManagerTest, AModeAndAHandlerMayPopThemselvesFromTheirOwnCallbacks) {
    OpenByNumbers();
    IGameMode* const byNumbers = game->GameMode();
    game->SetGameMode(std::make_unique<OneTouchMode>());
    game->SetGestureDelegate(std::make_unique<DefaultStaticGameGestures>());
    const auto& pushed = dynamic_cast<OneTouchMode&>(*game->GameMode());

    // The first tap reaches the pushed mode, which pops itself, and the second reaches the
    // restored mode. That is why slot 1 is painted and slot 0 is not.
    Tap(At(0));
    Tap(At(1));
    Settle();
    EXPECT_EQ(pushed.touches, 1);
    EXPECT_EQ(game->GameMode(), byNumbers);
    EXPECT_THAT(game->GetProgress().entries, testing::ElementsAre("1," + kGems[0]));

    // False tells the caller that no earlier mode or handler was left to return to.
    EXPECT_FALSE(game->ResetGameMode());
    EXPECT_FALSE(game->ResetGestureDelegate());
    EXPECT_EQ(game->GameMode(), nullptr);
    Tap(At(2));
    EXPECT_TRUE(Board().GetSlotById(2).IsEmpty());
}

TEST_F(GameManagerTest, RandomTouchesLeaveTheBoardAndTheTraySound) {
    // The fixed seed makes a failing run repeatable.
    Engine::Random::Seed(7);
    const auto anywhere = [&] {
        const auto items = Tray().GetItems();
        // One touch in four goes to a tray item and the rest to a slot, so drags out of the tray
        // mix with strokes and pinches.
        if (Engine::Random::Value() < 0.25f)
            return items[Engine::Random::Range(0, int(items.size()))]->GetItemPosition();
        return At(Engine::Random::Range(0, 4 * kRowLength));
    };
    for (const bool byNumbers : {true, false}) {
        // The first pass saves its picture on closing, so the second needs an empty creation to
        // start from.
        creation->Restart();
        byNumbers ? OpenByNumbers() : OpenFree();
        for (int frame = 0; frame < 6000; ++frame) {
            // The comparison becomes finger 1 in about one frame in twenty, and finger 0
            // otherwise.
            const int finger = Engine::Random::Value() < 0.05f;
            const bool isDown = Engine::Input::Current().IsDown(finger);
            // A second finger is lifted as soon as it is drawn again, while the first stays down
            // for several frames on average, long enough for strokes and drags.
            if (isDown && (finger == 1 || Engine::Random::Value() < 0.3f)) {
                TouchUp(anywhere(), finger);
            } else {
                isDown ? TouchMove(anywhere(), finger) : TouchDown(anywhere(), finger);
            }
            // Keeps random pans and pinches from carrying the picture ever further away.
            if (frame % 50 == 0) Board().ResetTransformation();
            Step();
        }
        // Fingers may still be down after the last frame, and a gem held by one would not come to
        // rest.
        Engine::Input::Current().CancelTouches();
        Settle();

        ExpectEveryGemSeated();
        for (IShopItem* item : Tray().GetItems()) EXPECT_EQ(GemAlphaOf(*item), 1);
        for (const BoardViewPair& pair : Board().Pairs()) {
            EXPECT_EQ(pair.gem->GetGemInfos().GetShapeType(), pair.slot->Type());
        }
        // By numbers, the run is long enough to fill the board, as painted gems stay. In free mode
        // touches also remove gems, so no final state is expected.
        EXPECT_TRUE(!byNumbers || Board().IsCompleted());
        Close();
    }
}

TEST_F(GameManagerTest, KeepsOneElementOfAType) {
    OpenFree();
    IShop* const first = game->GetElement<IShop>();
    // A second element of the type is refused and the first stays in place. A type that was never
    // registered gives null.
    EXPECT_THROW(game->RegisterElement<IShop>(Shop::Build()), std::logic_error);
    EXPECT_EQ(game->GetElement<IShop>(), first);
    EXPECT_EQ(game->GetElement<IShopItem>(), nullptr);
}

TEST_F(GameManagerTest, ThePictureIsPannedAndFlung) {
    OpenByNumbers();
    Drag(kBesideThePicture, kBesideThePicture + Vec2{100, 50});
    Settle();
    // The picture follows at nine tenths of the finger's way, so (100, 50) becomes (90, 45).
    EXPECT_LT(Distance(View().Position(), {90, 45}), 0.01f);

    // 1000 points a second glide for a twelfth of that.
    Fling(kBesideThePicture, kBesideThePicture - Vec2{100, 0});
    Settle();
    // The drag part of the fling moves x from 90 by -90 to 0, and the glide adds about -83. The
    // finger did not move vertically, so y keeps its 45.
    EXPECT_NEAR(View().Position().x, -1000.f / 12, 15);
    EXPECT_NEAR(View().Position().y, 45, 0.01f);
}

TEST_F(GameManagerTest, APinchZoomsAndTurnsAboutTheFingersAndPaintsNothing) {
    OpenByNumbers();
    const Vec2 pivot = At(2);
    const float zoom = Zoom();
    // The fingers spread to four times their distance and turn by 64 degrees, yet the picture
    // grows only about 1.9 times and turns by 30.
    Pinch(pivot, 60, 240, 64);
    Settle();
    EXPECT_NEAR(Zoom() / zoom, 1.9f, 0.1f);
    EXPECT_NEAR(View().Angle(), 30, 0.1f);
    // The slot between the fingers stays where it was, so scale and turn are balanced by a shift
    // of the board.
    EXPECT_LT(Distance(At(2), pivot), 0.1f);
    EXPECT_TRUE(Board().Pairs().empty());

    // A tap after the pinch must paint again, and must find its slot on the zoomed and turned
    // picture.
    Tap(At(3));
    Settle();
    EXPECT_THAT(game->GetProgress().entries, testing::ElementsAre("3," + kGems[0]));
}

TEST_F(GameManagerTest, TheZoomOvershootsItsLimitsAndSpringsBack) {
    OpenByNumbers();
    Pinch({0, 0}, 10, 380);
    Pinch({0, 0}, 10, 380);
    // Checked before settling, as the overshoot of up to 1.3 times the limit lasts only until the
    // spring has run.
    EXPECT_NEAR(Zoom(), 1.3f * Board().MaxScale(), 0.1f);
    Settle();
    EXPECT_NEAR(Zoom(), Board().MaxScale(), 1e-4f);

    Pinch({0, 0}, 380, 10);
    Pinch({0, 0}, 380, 10);
    // The lower end gives way too, to 0.21, which is 0.7 times the limit of 0.3 it returns to.
    EXPECT_NEAR(Zoom(), 0.21f, 0.02f);
    Settle();
    EXPECT_NEAR(Zoom(), 0.3f, 1e-4f);
}

TEST_F(GameManagerTest, TheWheelZoomsAboutThePointerAndPaintsNothing) {
    OpenByNumbers();
    const Vec2 pointer = At(1);
    const float zoom = Zoom();
    for (int notch = 0; notch < 4; ++notch) {
        TurnWheel(pointer, 1);
        // Time passes between notches, so the zoom is built up over several separate turns of the
        // wheel.
        Advance(0.3f);
    }
    Settle();
    EXPECT_GT(Zoom(), 1.4f * zoom);
    // The slot under the pointer stays there through all four notches.
    EXPECT_LT(Distance(At(1), pointer), 0.1f);
    EXPECT_TRUE(Board().Pairs().empty());
}

TEST_F(GameManagerTest, StaticGesturesNeitherZoomNorTurn) {
    OpenByNumbers();
    game->SetGestureDelegate(std::make_unique<DefaultStaticGameGestures>());
    Pinch({0, 0}, 60, 240, 45);
    // Exact comparisons, since this handler must leave scale and angle untouched and not merely
    // nearly so.
    EXPECT_EQ(Zoom(), Board().DefaultScale());
    EXPECT_EQ(View().Angle(), 0);
}

TEST_F(GameManagerTest, ATouchOnAButtonDoesNotReachTheBoard) {
    OpenByNumbers();
    // Places a button exactly over slot 0, so the tap would paint the slot if the button did not
    // take it.
    Engine::Template<UI::PelmarButton>(UI::PelmarButton::Build)
        .Instantiate(&viewport->GetTransform())
        .GetTransform()
        .SetPosition(At(0));
    Step();
    Tap(At(0));
    EXPECT_TRUE(Board().GetSlotById(0).IsEmpty());
}

}  // namespace
}  // namespace Pelmar::Gameplay::Vorlin
