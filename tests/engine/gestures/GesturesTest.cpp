/*
 * Feeds fingers, mouse and wheel into the input, steps frames, and checks which gestures begin,
 * end or fail, and in which order. Each recogniser reports to a shared list of events through
 * Watch, while further subscriptions add up distance, zoom and angle. Take empties the list, so
 * each check sees only what came since the last one. The sums are not emptied: a test that repeats
 * a drag resets them itself.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gestures/GestureSystem.hpp"
#include "engine/gestures/Gestures.hpp"
#include "engine/input/Input.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The five recognisers, set up as the game screen has them, on a screen of two pixels a point.
class GesturesTest : public Testing::RuntimeTest {
protected:
    GesturesTest() {
        pan.SetTouchRange(1, 2);
        // Pairs without such a permission exclude each other, so a tap or an unrelated pan can't
        // run beside this one.
        pan.AllowSimultaneousExecution(scale);
        pan.AllowSimultaneousExecution(rotate);
        pan.AllowSimultaneousExecution(longPress);
        rotate.AllowSimultaneousExecution(scale);
        Watch(tap, "tap");
        Watch(longPress, "press");
        Watch(pan, "pan");
        Watch(scale, "scale");
        Watch(rotate, "rotate");
        pan.StateUpdated.Subscribe([this] {
            // Added on each update, the first included, so the way covered before the pan was
            // recognised is counted as well.
            panned += pan.Delta();
            if (pan.State() == GestureState::Began) panStart = pan.Focus();
            if (pan.State() == GestureState::Ended) fling = pan.Velocity();
        });
        scale.StateUpdated.Subscribe([this] {
            if (scale.State() == GestureState::Executing) zoom *= scale.ScaleMultiplier();
        });
        rotate.StateUpdated.Subscribe([this] {
            if (rotate.State() == GestureState::Executing) turned += rotate.RotationDegreesDelta();
        });
    }

    void Watch(GestureRecognizer& recognizer, std::string name) {
        recognizer.SetThresholdUnits(0.1f);
        system.Add(recognizer);
        // The flag remembers whether the gesture was active at the last update. A recogniser that
        // fails without having begun, as happens in ordinary touches, therefore leaves no event.
        recognizer.StateUpdated.Subscribe([this, &recognizer, name = std::move(name), began = false]() mutable {
            const GestureState state = recognizer.State();
            if (state == GestureState::Began) events.push_back(name + " began");
            if (state == GestureState::Ended) events.push_back(name + " ended");
            if (state == GestureState::Failed && began) events.push_back(name + " failed");
            began = recognizer.IsActive();
        });
    }

    // Each call runs a frame. Two fingers that should move in the same frame need FeedTouch for
    // the first.
    void Finger(int id, TouchPhase phase, Vec2 position) {
        input.FeedTouch(id, phase, position);
        Step();
    }
    void Down(Vec2 position, int id = 0) { Finger(id, TouchPhase::Began, position); }
    void MoveTo(Vec2 position, int id = 0) { Finger(id, TouchPhase::Moved, position); }
    void Up(Vec2 position, int id = 0) { Finger(id, TouchPhase::Ended, position); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Input& input = Input::Current();
    GestureSystem& system = GestureSystem::Current();
    TapGesture tap;
    LongPressGesture longPress;
    PanGesture pan;
    ScaleGesture scale;
    RotateGesture rotate;
    std::vector<std::string> events;
    Vec2 panStart{0, 0};
    Vec2 panned{0, 0};
    Vec2 fling{0, 0};
    float zoom = 1;
    float turned = 0;
};

TEST_F(GesturesTest, AShakyOrInstantTouchTapsButTwoFingersOrACancelDoNot) {
    Down({100, 100});
    Up({110, 100});
    input.FeedMouseButton(kLeftMouseButton, true, {50, 60});
    // Press and release arrive before the same step, and the click must still count.
    input.FeedMouseButton(kLeftMouseButton, false, {50, 60});
    Step();
    EXPECT_THAT(Take(), ElementsAre("tap ended", "tap ended"));
    EXPECT_EQ(tap.Focus(), Vec2(50, 60));

    Down({100, 100});
    Down({200, 100}, 1);
    Up({200, 100}, 1);
    Up({100, 100});
    Down({100, 100});
    Finger(0, TouchPhase::Canceled, {100, 100});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(GesturesTest, ALongPressIsNoTapAndMayGoOnAsAPan) {
    Down({100, 100});
    Advance(0.7f);
    Up({100, 100});
    EXPECT_THAT(Take(), ElementsAre("press began", "press ended"));

    Down({100, 100});
    Advance(0.7f);
    // The finger moves and lifts in one frame, so the pan begins and ends within it, while the
    // press ends in between.
    Up({200, 100});
    EXPECT_THAT(Take(), ElementsAre("press began", "pan began", "press ended", "pan ended"));
}

TEST_F(GesturesTest, APanBeginsWhereTheFingerLandedAndFlingsOnlyWithoutAPause) {
    for (const float pause : {0.f, 0.2f}) {
        panned = {0, 0};
        Down({100, 100});
        // 49 moves here and one below cover 500 pixels at 10 a frame. At 60 frames a second that
        // is the expected fling of 600; a rest of 0.2 seconds brings it to 0.
        for (int frame = 1; frame < 50; ++frame) MoveTo({100, 100 + 10 * frame});
        MoveTo({100, 600});
        Advance(pause);
        Up({100, pause > 0 ? 600 : 610});

        EXPECT_THAT(Take(), ElementsAre("pan began", "pan ended"));
        EXPECT_EQ(panStart, Vec2(100, 100));
        EXPECT_EQ(panned.y, pause > 0 ? 500 : 510);
        EXPECT_NEAR(fling.y, pause > 0 ? 0 : 600, 1);
    }
}

TEST_F(GesturesTest, ASecondFingerJoinsThePanWithoutAJumpAndPinchesAndTurns) {
    Down({400, 400});
    MoveTo({300, 400});
    // The midpoint jumps from x = 300 to 400 when this finger lands, and the pan must not count
    // that.
    Down({500, 400}, 1);
    input.FeedTouch(0, TouchPhase::Moved, {400, 184});
    MoveTo({400, 616}, 1);

    EXPECT_THAT(Take(), ElementsAre("pan began", "scale began", "rotate began"));
    EXPECT_EQ(pan.TouchCount(), 2);
    EXPECT_EQ(scale.Focus(), Vec2(400, 400));
    // The fingers' distance grows from 200 to 432 pixels, a ratio of 2.16. The zoom is only 2
    // because part of the growth is spent on reaching the threshold.
    EXPECT_FLOAT_EQ(zoom, 2);
    // The line between the fingers goes from level to upright, 90 degrees, less the threshold.
    EXPECT_FLOAT_EQ(turned, 90 - RotateGesture::kThresholdDegrees);

    Up({400, 616}, 1);
    EXPECT_THAT(Take(), ElementsAre("scale ended", "rotate ended"));
    Up({400, 194});
    EXPECT_THAT(Take(), ElementsAre("pan ended"));
    // -100 comes from the first move and 10 from the last, from y = 184 to 194. The turn between
    // them kept the midpoint at (400, 400).
    EXPECT_EQ(panned, Vec2(-100, 10));
}

TEST_F(GesturesTest, RecognisersThatAreNotAllowedTogetherExcludeEachOther) {
    PanGesture rival;
    // Joined after the fixture's own pan, which takes the touch and shuts this one out.
    Watch(rival, "rival");
    Down({100, 100});
    Up({300, 100});
    EXPECT_THAT(Take(), ElementsAre("pan began", "pan ended"));
}

TEST_F(GesturesTest, AResetFromACallbackKeepsThatTouchFromPanning) {
    // Subscribed after Watch, so "press began" is noted before the reset makes the press fail.
    longPress.StateUpdated.Subscribe([this] {
        if (longPress.State() == GestureState::Began) system.Reset();
    });
    Down({100, 100});
    Advance(0.7f);
    Up({300, 100});
    EXPECT_THAT(Take(), ElementsAre("press began", "press failed"));

    Down({100, 100});
    Up({100, 100});
    EXPECT_THAT(Take(), ElementsAre("tap ended"));
}

TEST_F(GesturesTest, ACallbackMayDestroyItsRecogniser) {
    // Otherwise this pan would claim the touch and the other one would not begin.
    system.Remove(pan);
    auto doomed = std::make_unique<PanGesture>();
    system.Add(*doomed);
    // The recogniser is gone before its own notification returns, so the system must not use it
    // for the rest of the frame.
    doomed->StateUpdated.Subscribe([&] { doomed.reset(); });
    Down({100, 100});
    Up({300, 100});
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(GesturesTest, SwitchingOffFailsAPanAndATouchBegunMeanwhileOrOnAButtonStaysUnseen) {
    Down({100, 100});
    MoveTo({200, 100});
    system.SetEnabled(false);
    // The pan fails inside SetEnabled, without waiting for a frame.
    EXPECT_THAT(Take(), ElementsAre("pan began", "pan failed"));
    Down({300, 300}, 1);
    system.SetEnabled(true);
    Up({400, 100});
    Up({500, 500}, 1);

    // The place where a touch lands decides, so it stays withheld after it moves to x = 300.
    system.WithholdTouchesWhere([](Vec2 point) { return point.x < 50; });
    Down({10, 10});
    Up({300, 10});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(GesturesTest, ARollOfTheWheelIsOnePinchAboutThePointerUnlessAListTakesIt) {
    for (const Vec2 pointer : {Vec2(100, 100), Vec2(300, 500)}) {
        input.FeedMouseMove(pointer);
        input.FeedWheel({0, 1});
        // Shorter than the quiet time that ends a wheel gesture, so the second roll continues the
        // first pinch, now about the new pointer.
        Advance(0.2f);
        EXPECT_LT(Distance(scale.Focus(), pointer), 0.01f);
    }
    Advance(0.3f);
    EXPECT_THAT(Take(), ElementsAre("scale began", "scale ended"));
    EXPECT_NEAR(zoom, 2, 0.1);

    input.FeedWheel({0, 1});
    // Taken before any frame runs, so the gestures find no roll left.
    input.TakeWheel();
    Advance(0.5f);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(GesturesTest, ShiftAndTheWheelRotateAndAClickRightAfterStillTaps) {
    input.FeedModifiers({.shift = true});
    input.FeedWheel({0, -2});
    Advance(0.3f);
    input.FeedMouseButton(kLeftMouseButton, true, {50, 60});
    input.FeedMouseButton(kLeftMouseButton, false, {50, 60});
    Step();
    EXPECT_THAT(Take(), ElementsAre("rotate began", "rotate ended", "tap ended"));
    // Two notches make 36 degrees, 18 for each, with the sign of the roll.
    EXPECT_NEAR(turned, -36, 1);
}

TEST_F(GesturesTest, ARightOrMiddleDragIsATwoFingerPan) {
    for (const int button : {kRightMouseButton, kMiddleMouseButton}) {
        panned = {0, 0};
        input.FeedMouseButton(button, true, {100, 100});
        // Long enough for a press with one finger, but the events below show none for these
        // buttons.
        Advance(1);
        input.FeedMouseMove({160, 130});
        Step();
        EXPECT_EQ(pan.TouchCount(), 2);
        input.FeedMouseButton(button, false, {160, 130});
        Step();
        EXPECT_THAT(Take(), ElementsAre("pan began", "pan ended"));
        EXPECT_EQ(panStart, Vec2(100, 100));
        EXPECT_EQ(panned, Vec2(60, 30));
    }
}

}  // namespace
}  // namespace Pelmar::Engine
