/*
 * Sends whole drags to a detector on a touch area and compares the directions its listener has
 * collected. The listener's list is kept across swipes, so a test checks several drags with one
 * comparison.
 */
#include "support/UITest.hpp"
#include "ui/buttons/DirectionalSwipeDetector.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::UI {
namespace {

class DirectionalSwipeDetectorTest : public Testing::UITest {
protected:
    using Direction = DirectionalSwipeDetector::Direction;

    struct SwipeLog : Engine::Object, DirectionalSwipeDetector::IListener {
        std::vector<Direction> seen;
        void OnSwipeDetected(Direction direction) override { seen.push_back(direction); }
    };

    DirectionalSwipeDetectorTest() { detector.Listener = &swipes; }

    /// One drag, in steps given in pixels.
    void Swipe(std::initializer_list<Vec2> steps) {
        Vec2 position{0, 0};
        TouchDown(position);
        Step();
        for (const Vec2 step : steps) {
            // Touches are fed in points, so pixel steps are divided by the screen scale.
            TouchMove(position += step / Engine::Screen::Scale());
            Step();
        }
        TouchUp(position);
        Step();
    }

    SwipeLog swipes;
    DirectionalSwipeDetector& detector =
        Make::TouchArea(Stage(), "Card").Owner().AddComponent<DirectionalSwipeDetector>();
};

TEST_F(DirectionalSwipeDetectorTest, ADragBeyondTheLimitReportsOneDirection) {
    using enum Direction;
    // {27, 38} is 46.6 pixels long and reports nothing, while {30, 42} in total, 51.6 long,
    // reports Top. In the others the longer axis decides, 62 against 60, and the last drag keeps
    // Right although it turns twice.
    Swipe({{27, 38}});
    EXPECT_TRUE(swipes.seen.empty());
    Swipe({{30, 38}, {0, 4}});
    Swipe({{-62, 60}});
    Swipe({{60, -62}});
    Swipe({{60, 0}, {0, 200}, {-300, 0}});
    EXPECT_THAT(swipes.seen, testing::ElementsAre(Top, Left, Bottom, Right));
}

}  // namespace
}  // namespace Pelmar::UI
