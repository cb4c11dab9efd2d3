/*
 * Feeds mouse, key and touch input by hand and reads the touch events that Input makes of it.
 * Events gather within a frame, and Step starts the next one with an empty list.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

using InputTest = Testing::RuntimeTest;
using ::testing::ElementsAre;
using ::testing::FieldsAre;

TEST_F(InputTest, AClickShorterThanAFrameKeepsItsOrderAndLastsOneFrame) {
    Input& input = Input::Current();
    input.FeedMouseMove({1, 1});
    input.FeedMouseButton(kLeftMouseButton, true, {2, 2});
    input.FeedMouseMove({3, 3});
    input.FeedMouseButton(kLeftMouseButton, false, {4, 4});
    input.FeedKey(Key::Back);

    // The positions {1, 1} and {3, 3} don't appear: a move ends where the button change after it
    // took place, so press and release come without a jump.
    EXPECT_THAT(
        input.TouchEvents(),
        ElementsAre(FieldsAre(-1, TouchPhase::Hovered, Vec2(2, 2)), FieldsAre(-1, TouchPhase::Began, Vec2(2, 2)),
                    FieldsAre(-1, TouchPhase::Moved, Vec2(4, 4)), FieldsAre(-1, TouchPhase::Ended, Vec2(4, 4))));
    EXPECT_TRUE(input.WasPressed(Key::Back));
    Step();
    EXPECT_TRUE(input.TouchEvents().empty());
    EXPECT_FALSE(input.WasPressed(Key::Back));
}

TEST_F(InputTest, LosingTheFocusCancelsWhatIsDownAndDropsItsLateRelease) {
    Input& input = Input::Current();
    input.FeedTouch(0, TouchPhase::Began, {5, 5});
    // Without this step Began would still be in the list that is compared below.
    Step();
    EXPECT_EQ(input.Touches().size(), 1u);

    runtime.SetFocus(false);
    input.FeedTouch(0, TouchPhase::Ended, {6, 6});
    EXPECT_THAT(input.TouchEvents(), ElementsAre(FieldsAre(0, TouchPhase::Canceled, Vec2(5, 5))));
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
}  // namespace Pelmar::Engine
