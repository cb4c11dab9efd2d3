/*
 * Checks the free functions that place a rectangle by margins, beside a neighbour or around a
 * child. The parent is 400 by 1000 with its corner at the origin, so the expected world bounds
 * read as plain x, y, width and height. Misuse is checked through the log.
 */
#include <gmock/gmock.h>

#include "support/RuntimeTest.hpp"
#include "ui/layout/LayoutExtensions.hpp"

namespace Pelmar::Extensions {
namespace {

using Engine::LayoutRect;
using ::testing::ElementsAre;

class LayoutExtensionsTest : public Testing::RuntimeTest {
protected:
    LayoutExtensionsTest() { parent.Pin({0, 0}, {0, 0}, {400, 1000}); }

    // One point serves as both anchor and pivot: with {0.5, 1} and {20, -300}, a size of 60 by 200
    // hangs from (220, 700).
    LayoutRect& Child(Vec2 point, Vec2 position = {0, 0}, Vec2 size = {50, 100}) {
        LayoutRect& child = parent.Owner().AddRectChild("child").GetLayoutRect();
        child.Pin(point, position, size);
        return child;
    }

    LayoutRect& parent = Engine::SceneObject::CreateRect("parent").GetLayoutRect();
};

TEST_F(LayoutExtensionsTest, FourMarginsFrameARectanglePinnedAtEitherCorner) {
    // The two margins on the pinned side come first and place the rectangle; the two on the far
    // side then size it: 400 - 10 - 30 = 360 wide and 1000 - 20 - 40 = 940 high.
    LayoutRect& low = Child({0, 0});
    SetLeftMargin(low, 10);
    SetBottomMargin(low, 20);
    SetRightMargin(low, 30);
    SetTopMargin(low, 40);
    LayoutRect& high = Child({1, 1});
    SetRightMargin(high, 30);
    SetTopMargin(high, 40);
    SetLeftMargin(high, 10);
    SetBottomMargin(high, 20);

    EXPECT_EQ(low.WorldBounds(), (Rect{10, 20, 360, 940}));
    EXPECT_EQ(high.WorldBounds(), low.WorldBounds());
    EXPECT_EQ(GetDistanceFromBotToObjectTop(low), 960);
    EXPECT_EQ(GetDistanceFromRightToObjectLeft(high), 390);
}

TEST_F(LayoutExtensionsTest, PlacementMovesTheNearEdgeAndResizesFromTheFarOne) {
    LayoutRect& reference = Child({0.5f, 1}, {20, -300}, {60, 200});  // from (190, 500) to (250, 700)
    // Under the reference with a gap of 10 means a top at 490: pinned at the top, the block moves
    // to 390 and keeps its height of 100; pinned at the bottom, it stays at 0 and grows to 490.
    const struct {
        void (*place)(ObjectRef, ObjectRef, float);
        Vec2 pinnedAt;
        Rect expected;
    } cases[] = {
        {SetUnder, {0, 1}, {0, 390, 50, 100}},     {SetUnder, {0, 0}, {0, 0, 50, 490}},
        {SetAbove, {0, 0}, {0, 710, 50, 100}},     {SetAbove, {0, 1}, {0, 710, 50, 290}},
        {SetAtRightOf, {0, 0}, {260, 0, 50, 100}}, {SetAtRightOf, {1, 0}, {260, 0, 140, 100}},
        {SetAtLeftOf, {1, 0}, {130, 0, 50, 100}},  {SetAtLeftOf, {0, 0}, {0, 0, 180, 100}},
    };
    for (const auto& [place, pinnedAt, expected] : cases) {
        LayoutRect& placed = Child(pinnedAt);
        place(placed, reference, 10);
        EXPECT_EQ(placed.WorldBounds(), expected);
    }
}

TEST_F(LayoutExtensionsTest, GrowsAroundAChild) {
    // The height is set outright, down as well as up: 40 + 100 + 16 = 156, then 5 + 100 + 16 =
    // 121.
    ExpandHeightUnderChild(parent, Child({0, 1}, {0, -40}), 16);
    EXPECT_EQ(Height(parent), 156);
    ExpandHeightOverChild(parent, Child({0, 0}, {0, 5}), 16);
    EXPECT_EQ(Height(parent), 121);
}

TEST_F(LayoutExtensionsTest, MisuseIsLoggedAndOnlyACentredPivotStopsTheOperation) {
    LayoutRect& centred = Child({0.5f, 0.5f});
    SetLeftMargin(centred, 10);
    EXPECT_EQ(AnchoredPositionX(centred), 0);
    EXPECT_THAT(log.TakeMessages(), ElementsAre("X pivot should be e equal to 0 or 1"));

    LayoutRect& cornered = Child({0, 0});
    SetLeftMargin(cornered, -10);
    EXPECT_EQ(AnchoredPositionX(cornered), -10);
    // Full screen pulls the anchors apart, which SetSize reports, though it still applies the
    // size.
    SetFullScreen(cornered);
    SetSize(cornered, 30, 40);
    EXPECT_EQ(Size(cornered), Vec2(30, 40));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("Margin should be positive", "Setting size require that anchorMax equals anchorMin"));
}

}  // namespace
}  // namespace Pelmar::Extensions
