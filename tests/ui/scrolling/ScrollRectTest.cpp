/*
 * Checks a scroll list and a strip nested in it by feeding touches, wheel turns and frames, then
 * reading how far the content has moved. The list shows 400 of 2000 points, so its offset runs
 * from 0 at the top to 1600 at the bottom, and its normalized position from 1 to 0. The nested
 * fixture tells the strip which list is its parent, so that a drag can be handed outward.
 */
#include <vector>

#include "engine/interface/controls/Scrollbar.hpp"
#include "support/CanvasTest.hpp"
#include "ui/scrolling/PelmarNestedScrollRect.hpp"

namespace Pelmar::UI {
namespace {

using Engine::LayoutRect;
using Engine::SceneObject;

/// A vertical list 300 by 400 over a content 2000 high.
class ScrollRectTest : public Testing::CanvasTest {
protected:
    ScrollRectTest() { list.horizontal = false; }

    template <class Scroll>
    static Scroll& AddScroll(SceneObject& view, Vec2 contentSize) {
        LayoutRect& scrolled = view.AddRectChild("Content").GetLayoutRect();
        scrolled.Pin({0, 1}, {0, 0}, contentSize);
        auto& scroll = view.AddComponent<Scroll>();
        scroll.SetContent(&scrolled);
        return scroll;
    }

    /// Puts the first finger down and moves it far enough to begin a drag; returns where it is.
    Vec2 BeginDrag(Vec2 step = {0, 10}) {
        TouchDown({0, 0});
        TouchMove(step);
        Step();
        return step;
    }

    void MoveFinger(Vec2 position, int finger = 0) {
        TouchMove(position, finger);
        Step();
    }

    float Offset() const { return content.AnchoredPosition().y; }

    // Must stay above the next member, whose initialiser reads the list's content.
    PelmarScrollRect& list = AddScroll<PelmarScrollRect>(AddBlock(screen, {0, 0}, {300, 400}), {300, 2000});
    LayoutRect& content = *list.Content();
};

TEST_F(ScrollRectTest, TheContentFollowsTheFingerAlongItsAxisAndReportsEachMove) {
    std::vector<float> reports;
    list.OnValueChanged.Subscribe([&](Vec2 position) { reports.push_back(position.y); });
    list.scrollFactor = 2;
    // The first 10 points only begin the drag; the next 100 count double, giving 200 and a
    // position of 1 - 200 / 1600 = 0.875. The 50 sideways are dropped.
    MoveFinger(BeginDrag() + Vec2{50, 100});
    Step(5);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 200));
    EXPECT_THAT(reports, testing::ElementsAre(0.875f));
}

TEST_F(ScrollRectTest, EachKindOfEdgeAnswersAPullInItsOwnWay) {
    using enum PelmarScrollRect::MovementType;
    struct Case {
        PelmarScrollRect::MovementType type;
        float pulled, atRest;
    };
    // Unrestricted has to come last, as it leaves the content at -100, while the other two bring
    // it back to 0 for the next row.
    for (const Case& edge : {Case{Elastic, -48.35f, 0}, {Clamped, 0, 0}, {Unrestricted, -100, -100}}) {
        list.movementType = edge.type;
        const Vec2 end = BeginDrag() - Vec2{0, 100};
        MoveFinger(end);
        Step(30);
        // With the finger held for 30 frames, the elastic list still gives way by less than half
        // of the 100 pulled.
        EXPECT_NEAR(Offset(), edge.pulled, 0.01f);
        TouchUp(end);
        Advance(2);
        EXPECT_NEAR(Offset(), edge.atRest, 0.01f);
    }
}

TEST_F(ScrollRectTest, AThrowCoastsUntilTheFirstFingerStopsIt) {
    Fling({0, 0}, {0, 100}, 0.1f);
    EXPECT_NEAR(list.Velocity().y, 1000, 50);
    // An exact speed replaces the measured one, so the loss over one frame can be checked; the
    // second finger leaves the coasting alone.
    list.SetVelocity({0, 1000});
    TouchDown({50, 0}, 1);
    Step();
    EXPECT_NEAR(list.Velocity().y, 967.2f, 0.1f);

    TouchDown({0, 0});
    Step();
    EXPECT_EQ(list.Velocity(), Vec2(0, 0));
}

TEST_F(ScrollRectTest, AShortContentReturnsToItsPivotsSide) {
    content.SetHeight(100);
    content.SetAnchoredPosition({0, -80});
    // The content is pinned by its top, so 100 points in a view of 400 go back up to offset 0.
    Advance(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(ScrollRectTest, KeepsItsPlaceWhileItsScreenGrowsFromNothing) {
    list.SetVerticalNormalizedPosition(0.25f);
    list.GetTransform().SetLocalScale(0);
    Step(10);
    // A quarter from the bottom is 0.75 * 1600 = 1200, and ten frames at scale 0 must not change
    // it.
    EXPECT_EQ(Offset(), 1200);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollRectTest, AScrollbarShowsAndSetsThePositionAndGivesWayWhenNotNeeded) {
    SceneObject& frame = AddRect(screen, {0, 0}, {300, 400});
    LayoutRect& viewport = frame.AddRectChild("Viewport").GetLayoutRect();
    content.SetParent(&viewport);
    // The old list lets go of the content, so that only the new one moves it.
    list.SetContent(nullptr);
    SceneObject& track = AddBlock(frame, {140, 0}, {20, 400});
    auto& bar = track.AddComponent<Engine::Scrollbar>(Engine::Scrollbar::Direction::Vertical);
    bar.SetHandleRect(&AddRect(track, {0, 0}, {0, 0}).GetLayoutRect());

    auto& scroll = frame.AddComponent<PelmarScrollRect>();
    scroll.horizontal = false;
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetVerticalScrollbar(&bar);
    scroll.SetVerticalScrollbarSpacing(5);
    scroll.SetVerticalScrollbarVisibility(PelmarScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
    Step();
    // The bar takes 20 and the spacing 5, so 300 - 25 = 275 is left; the handle covers 400 / 2000
    // = 0.2 of the track.
    EXPECT_EQ(viewport.Size(), Vec2(275, 400));
    EXPECT_FLOAT_EQ(bar.Size(), 0.2f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);

    // The handle is 80 long and can travel 320, so 160 down is half the way: 800 of 1600.
    Drag({140, 180}, {140, 20});
    EXPECT_NEAR(Offset(), 800, 0.01f);

    content.SetHeight(100);
    Step(2);
    EXPECT_FALSE(track.ActiveSelf());
}

/// A horizontal strip inside that list, under the middle of the screen.
class NestedScrollRectTest : public ScrollRectTest {
protected:
    NestedScrollRectTest() {
        strip.vertical = false;
        strip.SetParentScroll(&list);
    }

    // X is negated, because the strip's content moves left as the strip scrolls forward.
    Vec2 Offsets() const { return {-strip.Content()->AnchoredPosition().x, Offset()}; }

    PelmarNestedScrollRect& strip =
        AddScroll<PelmarNestedScrollRect>(AddBlock(content.Owner(), {0, 500}, {300, 1000}), {2000, 1000});
};

TEST_F(NestedScrollRectTest, TheFirstMovementDecidesWhichListGetsTheWholeDrag) {
    // The exact diagonal {-10, 10} goes to the strip. Whichever list wins takes only its own axis
    // of the later {-40, 50}, and the other stays where it was.
    for (const auto& [first, moved] : {std::pair{Vec2{3, 10}, Vec2{0, 50}}, {{10, 3}, {40, 0}}, {{-10, 10}, {40, 0}}}) {
        const Vec2 before = Offsets();
        const Vec2 end = BeginDrag(first) + Vec2{-40, 50};
        MoveFinger(end);
        EXPECT_EQ(Offsets() - before, moved);
        TouchUp(end);
    }
}

TEST_F(NestedScrollRectTest, ASecondFingerNeitherTakesNorEndsTheFirstOnesDrag) {
    for (const auto& [first, moved] : {std::pair{Vec2{0, 10}, Vec2{0, 50}}, {{-10, 0}, {40, 0}}}) {
        const Vec2 before = Offsets();
        const Vec2 end = BeginDrag(first) + Vec2{-40, 50};
        TouchDown({80, 0}, 1);
        MoveFinger({80, 60}, 1);
        TouchUp({80, 60}, 1);
        MoveFinger(end);
        EXPECT_EQ(Offsets() - before, moved);
        TouchUp(end);
    }
}

TEST_F(NestedScrollRectTest, TheOuterListSpringsBackThoughTheStripVanishedUnderTheFinger) {
    const Vec2 end = BeginDrag() - Vec2{0, 100};
    MoveFinger(end);
    // The drag began on the strip and was passed on, so the outer list has to learn of the release
    // without it.
    strip.Owner().Destroy();
    Step();
    TouchUp(end);
    Advance(2);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(NestedScrollRectTest, TheWheelScrollsTheOuterListAndWithShiftTheStrip) {
    TurnWheel({0, 0}, -1);
    Advance(1);
    Engine::Input::Current().FeedModifiers({.shift = true});
    TurnWheel({0, 0}, -2);
    Advance(1);
    // One notch moves 80 points: one for the outer list, then two with shift for the strip.
    EXPECT_NEAR(Offsets().x, 160, 0.01f);
    EXPECT_NEAR(Offsets().y, 80, 0.01f);
}

}  // namespace
}  // namespace Pelmar::UI
