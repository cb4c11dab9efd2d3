/*
 * Plays touches, mouse buttons and wheel turns on an item within a list and checks which object
 * hears what, and in which order. Listen makes an object add a word to the shared story for each
 * event, and Story runs one frame, so that waiting input is dispatched, before it hands the story
 * over and empties it. The item reaches 50 points from the middle and the list 150, which decides
 * who lies under each point used here.
 */
#include <array>
#include <string>
#include <utility>

#include "engine/interface/controls/Button.hpp"
#include "engine/interface/pointer/EventTrigger.hpp"
#include "engine/interface/pointer/PointerDispatcher.hpp"
#include "engine/rendering/Camera.hpp"
#include "support/CanvasTest.hpp"

namespace Pelmar::Engine {
namespace {

// The enumerator Drag, brought in by the using declaration, hides the inherited function of that
// name, so tests that drag must call HeadlessGame::Drag.
class PointerEvents : public Testing::CanvasTest {
protected:
    using enum PointerEventKind;

    /// Writes "prefix:kind" into the story for each event of these kinds.
    void Listen(SceneObject& object, const std::string& prefix, std::initializer_list<PointerEventKind> kinds) {
        // The value of a kind is its index here, so the names must keep the order of
        // PointerEventKind, or the story would tell the wrong events.
        constexpr std::array kNames{"enter", "down", "potential", "begin", "drag", "up", "click", "end", "exit"};
        for (const PointerEventKind kind : kinds) {
            const std::string word = prefix + kNames[static_cast<std::size_t>(kind)] + ' ';
            object.GetOrAddComponent<EventTrigger>().On(kind).Subscribe(
                [this, word](const PointerEvent&) { story += word; });
        }
    }

    std::string Story() {
        Step();
        return std::exchange(story, {});
    }

    std::string story;
    SceneObject& list = AddBlock(screen, {0, 0}, {300, 300});
    SceneObject& item = AddBlock(list, {0, 0}, {100, 100});
};

TEST_F(PointerEvents, ComeInOrderWithTheClickBeforeTheEndOfTheDrag) {
    Listen(item, "", {Enter, Down, PotentialDrag, BeginDrag, PointerEventKind::Drag, Up, Click, EndDrag, Exit});
    TouchDown({0, 0});
    // Five points are too few to start a drag; the move to 20 does, and begin and the first drag
    // come in one frame.
    TouchMove({5, 0});
    EXPECT_EQ(Story(), "enter down potential ");
    TouchMove({20, 0});
    EXPECT_EQ(Story(), "begin drag ");
    TouchUp({30, 0});
    // The move that comes with the release is told first. The click still counts, since the finger
    // is lifted over the item that was also the one dragged.
    EXPECT_EQ(Story(), "drag up click end exit ");

    TouchDown({0, 0});
    TouchUp({0, 0});
    EXPECT_EQ(Story(), "enter down potential up click exit ") << "a tap shorter than a frame";
}

TEST_F(PointerEvents, GoToTheNearestListenerAndADragStaysWithIt) {
    Listen(item, "item:", {Down, Up, Click});
    Listen(list, "list:", {Down, BeginDrag, Click, EndDrag});
    Tap({0, 0});
    // An event stops at the nearest object that listens to it, so the list hears neither the down
    // nor the click.
    EXPECT_EQ(Story(), "item:down item:up item:click ");

    HeadlessGame::Drag({0, 0}, {30, 0});
    // The item listens to no drag, so the list takes it. That costs the item its click, although
    // the finger is lifted over it.
    EXPECT_EQ(Story(), "item:down list:begin item:up list:end ");

    HeadlessGame::Drag({0, 100}, {0, 300});
    // The finger ends 300 points up, outside the list, but the end still goes to the object that
    // began the drag.
    EXPECT_EQ(Story(), "list:down list:begin list:end ");
}

TEST_F(PointerEvents, NeitherLiftingElsewhereNorACancelledTouchClicks) {
    Listen(item, "", {Up, Click, Exit});
    HeadlessGame::Drag({0, 0}, {100, 0});
    EXPECT_EQ(Story(), "exit up ");

    TouchDown({0, 0});
    Step();
    Runtime::Current().SetFocus(false);
    EXPECT_EQ(Story(), "exit up ");
}

TEST_F(PointerEvents, NothingPastTheEdgeOfTheScreenIsTouched) {
    // Half of 390 is 195, so the block below spans 95 to 295 and half of it is off the screen. The
    // point at 245 is on the block but not in the window.
    const Vec2 edge = Screen::SizeInPoints() / 2.f;
    SceneObject& across = AddBlock(screen, {edge.x, 0}, {200, 100});
    Listen(across, "", {Down, Click});
    Tap({edge.x - 50, 0});
    EXPECT_EQ(Story(), "down click ");
    Tap({edge.x + 50, 0});
    EXPECT_EQ(Story(), "");
    TouchDown({edge.x - 50, 0});
    Step();
    TouchUp({edge.x + 50, 0});
    EXPECT_EQ(Story(), "down ") << "let go outside the window";
}

TEST_F(PointerEvents, ATargetMayBeDestroyedInTheMiddleOfATouch) {
    Listen(item, "", {BeginDrag, Up, EndDrag});
    // Listen subscribed first, so "begin" is written before the list, and the item with it, is
    // destroyed. Neither the up nor the end may then reach the item.
    item.GetComponent<EventTrigger>()->On(BeginDrag).Subscribe([this](const PointerEvent&) { list.Destroy(); });
    HeadlessGame::Drag({0, 0}, {40, 0});
    EXPECT_EQ(Story(), "begin ");
}

TEST_F(PointerEvents, OnlyTheLeftMouseButtonPresses) {
    Listen(item, "", {Enter, Click});
    const Vec2 middle = Camera::Main().WorldToScreen({0, 0});
    for (const int button : {kRightMouseButton, kLeftMouseButton}) {
        Input::Current().FeedMouseButton(button, true, middle);
        Input::Current().FeedMouseButton(button, false, middle);
        // The right button brings not even an enter, so its story is empty.
        EXPECT_EQ(Story(), button == kLeftMouseButton ? "enter click " : "");
    }
}

TEST_F(PointerEvents, TheWheelIsTakenOnlyByAListAndReachesItWhole) {
    float travel = 0;
    int ends = 0;
    list.AddComponent<EventTrigger>().On(Scroll).Subscribe([&](const PointerEvent& event) {
        travel += event.scrollDelta.y;
        ends += event.scrollEnds;
    });
    float leftToGestures = 0;
    Runtime::On(Phase::Gestures).Subscribe([&] { leftToGestures += Input::Current().Wheel().y; });

    TurnWheel({0, 0}, -2);
    Advance(1);
    TurnWheel({0, 300}, 1);
    Advance(1);
    // Two notches make 160 points, spread over the frames of the second that follows, and the end
    // is reported once. The turn at {0, 300} misses the list and adds nothing.
    EXPECT_NEAR(travel, -160, 0.01f);
    EXPECT_EQ(ends, 1);
    // Exactly 1 means that the list's own two notches were kept from the gestures.
    EXPECT_EQ(leftToGestures, 1);
}

TEST_F(PointerEvents, AControlIsSelectedUntilAPressElsewhereAndCountsAsAButton) {
    const auto& button = item.AddComponent<Button>();
    // This block covers the middle of the button, so the tap and the query below both land on a
    // child and must find the button above it.
    AddBlock(item, {0, 0}, {20, 20});
    Tap({0, 0});
    EXPECT_TRUE(button.IsSelected());
    Tap({0, 100});
    EXPECT_FALSE(button.IsSelected());

    EXPECT_TRUE(PointerDispatcher::IsOnButton(Camera::Main().WorldToScreen({0, 0})));
    EXPECT_FALSE(PointerDispatcher::IsOnButton(Camera::Main().WorldToScreen({0, 100})));
}

}  // namespace
}  // namespace Pelmar::Engine
