/*
 * Taps, drags and throws at controls and lays out rows, then checks values, rectangles and the
 * order of notifications. The controls sit on the fixture's canvas, so input reaches them the way
 * a finger's would. Layout after a changed child waits for a Step or a forced rebuild, while a new
 * width of the row is followed at once. The wheel tests count arrangements as well, to catch
 * needless work while items pass.
 */
#include <string>
#include <vector>

#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/controls/Button.hpp"
#include "engine/interface/controls/Slider.hpp"
#include "engine/interface/controls/SnapList.hpp"
#include "engine/interface/controls/Toggle.hpp"
#include "engine/interface/layout/AspectFitter.hpp"
#include "engine/interface/layout/RowLayout.hpp"
#include "support/CanvasTest.hpp"

namespace Pelmar::Engine {
namespace {

using Controls = Testing::CanvasTest;

TEST_F(Controls, AButtonObeysItsOwnFlagAndItsGroups) {
    auto& button = AddBlock(screen, {0, 0}, {50, 50}).AddComponent<Button>();
    auto& group = screen.AddComponent<CanvasGroup>();
    int clicks = 0;
    button.OnClick.Subscribe([&] { ++clicks; });
    // Of the four pairs of flags, just the one with both set may let the tap through, hence a
    // single click.
    for (const bool own : {true, false}) {
        for (const bool inherited : {true, false}) {
            button.SetInteractable(own);
            group.SetInteractable(inherited);
            Tap({0, 0});
        }
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
    auto& group = screen.AddComponent<ToggleGroup>();
    std::string story;
    for (const int index : {0, 1}) {
        auto& toggle = AddBlock(screen, {index * 100, 0}, {50, 50}).AddComponent<Toggle>();
        // The state is set before anything is subscribed, so the story holds nothing but what the
        // taps cause.
        toggle.SetIsOn(index == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged.Subscribe(
            [&story, index](bool isOn) { story += (isOn ? "+" : "-") + std::to_string(index); });
    }
    for (const float x : {0.f, 100.f, 100.f, 0.f}) Tap({x, 0});
    // The first tap and the third hit a toggle that is already on and change nothing. When another
    // is tapped, the old one goes off before the new one comes on.
    EXPECT_EQ(story, "-0+1-1+0");
}

TEST_F(Controls, ASliderClampsFillsAndFollowsTheFinger) {
    SceneObject& track = AddBlock(screen, {0, 0}, {200, 20});
    LayoutRect& fill = AddRect(track, {0, 0}, {0, 0}).GetLayoutRect();
    auto& slider = track.AddComponent<Slider>();
    slider.SetFillRect(&fill);
    // The maximum is still 1 here, so 5 is cut to 1. Raising the maximum to 10 then leaves 1 of
    // 10, which fills 20 of the 200 points; an uncut 5 would fill 100.
    slider.SetValue(5);
    slider.SetMaxValue(10);
    EXPECT_FLOAT_EQ(fill.Width(), 20);

    // The finger leaves the track upwards but still counts by its x: 50 is 150 points from the
    // left end, so 150 / 200 of 10 is 7.5.
    Drag({0, 0}, {50, 80});
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    EXPECT_FLOAT_EQ(fill.Width(), 150);
}

TEST_F(Controls, ARowPlacesItsActiveChildrenAndFollowsChanges) {
    SceneObject& object = AddRect(screen, {0, 0}, {300, 60});
    auto& row = object.AddComponent<RowLayout>();
    row.spacing = 10;
    std::vector<LayoutRect*> children;
    for (const float width : {20.f, 40.f, 60.f})
        children.push_back(&AddRect(object, {0, 0}, {width, 20}).GetLayoutRect());
    LayoutRebuilder::RebuildNow(object.GetLayoutRect());
    // The row takes 20 + 40 + 60 and two gaps of 10, 140 in all, and is centered, so it starts at
    // -70. The third child follows at -70 + 20 + 10 + 40 + 10 = 10.
    EXPECT_EQ(children[0]->WorldBounds(), (Rect{-70, -10, 20, 20}));
    EXPECT_EQ(children[2]->WorldBounds(), (Rect{10, -10, 60, 20}));

    row.fillWidth = row.fillHeight = true;
    children[1]->Owner().SetActive(false);
    Step();
    // Without the hidden child one gap is left, so each of the two gets (300 - 10) / 2 = 145, and
    // the last starts at -150 + 145 + 10 = 5.
    EXPECT_EQ(children[2]->WorldBounds(), (Rect{5, -30, 145, 60}));

    object.GetLayoutRect().SetWidth(110);
    // No Step comes before this read; (110 - 10) / 2 = 50 must hold as soon as the width is set.
    EXPECT_EQ(children[2]->Width(), 50);
}

TEST_F(Controls, AnAspectFitterHoldsItsRatioInEveryMode) {
    using enum AspectFitter::Mode;
    SceneObject& parent = AddRect(screen, {0, 0}, {200, 200});
    for (const auto& [mode, size] : {std::pair{WidthSetsHeight, Vec2{60, 30}},
                                     {HeightSetsWidth, {100, 50}},
                                     {FitInParent, {200, 100}},
                                     {CoverParent, {400, 200}}}) {
        SceneObject& object = AddRect(parent, {0, 0}, {60, 50});
        auto& fitter = object.AddComponent<AspectFitter>(mode);
        fitter.SetAspectRatio(2);
        // A ratio of 0 can't be held and must be ignored: the expected sizes all still follow from
        // 2.
        fitter.SetAspectRatio(0);
        EXPECT_EQ(object.GetLayoutRect().Size(), size);
    }
}

// Counts how often the list arranges its items while leaving the arranging itself to the base
// class.
class CountingWheel final : public SnapList {
public:
    int arrangements = 0;

private:
    void ArrangeItems() override {
        SnapList::ArrangeItems();
        ++arrangements;
    }
};

/// Twelve items, 60 points from one to the next.
class SnapListTest : public Testing::CanvasTest {
protected:
    SnapListTest() {
        for (int item = 0; item < 12; ++item) {
            wheel.Add(AddRect(screen, {0, 0}, {50, 50}).GetLayoutRect(), 10, 10);
            wheel.Items().back()->Owner().SetName(std::to_string(item));
        }
        wheel.LoopItems();
        Step();
    }

    // Gives a throw and the snap after it three seconds to settle, then checks that the nearest
    // item really stopped in the middle before naming it.
    std::string ItemAtRest() {
        Advance(3);
        EXPECT_NEAR(wheel.ClosestItem()->Position().x, 0, 0.01f);
        return wheel.ClosestItem()->Owner().Name();
    }

    // This initializer runs before the constructor's body, which can therefore already fill the
    // wheel.
    CountingWheel& wheel = AddBlock(screen, {0, 0}, {300, 60}).AddComponent<CountingWheel>();
};

TEST_F(SnapListTest, LoopsSnapsAndArrangesOnceForEachItemPassed) {
    // Looping puts the last item one place to the left of the first instead of at the far right
    // end.
    EXPECT_FLOAT_EQ(wheel.Items().back()->Position().x, -60);
    wheel.arrangements = 0;
    // The drag of 140 points is two and a third places, which snaps to two: from item 0 back past
    // 11 to 10, with one arrangement for each.
    Drag({-70, 0}, {70, 0});
    EXPECT_EQ(ItemAtRest(), "10");
    EXPECT_EQ(wheel.arrangements, 2);

    wheel.SetIndex(4, 60);
    EXPECT_EQ(wheel.ClosestItem()->Owner().Name(), "1");
}

TEST_F(SnapListTest, AnswersATapTheWheelAndAThrow) {
    Tap({125, 0});
    EXPECT_EQ(ItemAtRest(), "2");
    TurnWheel({0, 0}, -1);
    EXPECT_EQ(ItemAtRest(), "3");
    // The 60 points of the drag alone would go one place, to item 4; the speed at release carries
    // the wheel on to 7.
    Fling({30, 0}, {-30, 0});
    EXPECT_EQ(ItemAtRest(), "7");
}

}  // namespace
}  // namespace Pelmar::Engine
