/*
 * Runs animations by advancing the test clock in set amounts and reading position, sprite and
 * alpha in between. Callbacks made with Note add their word to a shared journal, so one string
 * comparison checks which ran, how often and in what order. The hand tests share a fixture that
 * puts one hand on a new screen.
 */
#include "engine/graphics/Sprite.hpp"
#include "engine/routines/Routine.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"
#include "ui/animation/UIAnimationExtension.hpp"
#include "ui/animation/UIViewAnimation.hpp"
#include "ui/screens/ScreenTest.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIFactory.hpp"

namespace Pelmar::UI {
namespace {

using ViewAnimationTest = ScreenTest;

TEST_F(ViewAnimationTest, NamedPlacesAllowForThePivotAndTheSafeArea) {
    Restart({.safeAreaInsets = {.top = 40}});
    auto& rect = Make::Group(NewRoot().MainView(), "Box", Frame::At(Anchor::kTopLeft, {100, 60}));
    rect.SetPosition({7, 9});
    const Vec2 half = Engine::Screen::SizeInPoints() / 2.f;

    using enum UIAnimationPosition;
    // Expected values are for the box's top-left corner, with the origin mid-screen and y upwards.
    // Middle is {-50, 30}, half of 100 by 60 to the left and up, and OffscreenLeft takes off the
    // full width of 100. The axis a place does not concern keeps its 7 or 9.
    const std::pair<UIAnimationPosition, Vec2> places[] = {
        {OffscreenTop, {7, half.y + 60}},
        {OffscreenBottom, {7, -half.y}},
        {OffscreenRight, {half.x, 9}},
        {OffscreenLeft, {-half.x - 100, 9}},
        {Bottom, {7, 60 - half.y}},
        {Top, {7, half.y}},
        {TopOfSafeArea, {7, half.y - 40}},
        {TopTier, {7, 0.32f * half.y}},
        {Right, {half.x - 100, 9}},
        {Left, {-half.x, 9}},
        {Middle, {-50, 30}},
    };
    for (const auto& [place, expected] : places) {
        EXPECT_LT(Distance(UIAnimationExtension::GetWorldPositionFor(rect, place), expected), 0.01f) << int(place);
    }

    // The box jumps off screen at once and then travels back to where it stood, so the first
    // position is read before time passes.
    UIAnimationExtension::AnimateAnchorFrom(rect, OffscreenRight, 0.5f, Ease::Linear, Note("back"));
    EXPECT_NEAR(rect.Position().x, half.x, 0.01f);
    Advance(0.5f);
    EXPECT_LT(Distance(rect.Position(), {7, 9}), 0.01f);
    EXPECT_EQ(journal, "back ");
}

TEST_F(ViewAnimationTest, AnAnimationTellsItsListenersOnceAndReleasesARoutine) {
    // Execute does nothing, so completion comes from Stop alone and the test decides when that is.
    struct Blink : UIViewAnimation {
        void Execute() override {}
        void Stop(bool) override { InvokeOnAnimationCompleted(); }
    };
    auto& blink = NewRoot().MainView().Owner().AddComponent<Blink>();
    blink.Init();
    blink.OnAnimationStarted.Subscribe(Note("started"));
    blink.OnAnimationCompleted.Subscribe(Note("completed"));
    blink.Play(true);
    blink.Play();
    const auto waiting = blink.StartRoutine(UIViewAnimationOperation(&blink));
    Step(2);
    EXPECT_TRUE(waiting);
    blink.Stop(true);
    Step(2);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(journal, "started completed ");
}

class TutorialHandTest : public ScreenTest {
protected:
    TutorialHandTest() { NewRoot().MainView().AddSubView(hand); }

    bool Shows(const char* pose) const { return image.GetSprite() == Engine::Sprite::Load(pose); }

    // Must be declared before image, whose initialiser searches this hand for its picture.
    AnimatedTutorialHand& hand = UIFactory::Create<AnimatedTutorialHand>();
    Engine::Image& image = *hand.Owner().FindInChildren<Engine::Image>();
};

TEST_F(TutorialHandTest, TapsAgainAndAgain) {
    hand.Hide();
    const Sequence click = hand.AnimateClick(2, 1);
    // One loop takes a second: the samples fall at 0.75 and 0.9, and the last 0.1 completes it.
    for (int loop = 0; loop < 2; ++loop) {
        Advance(0.75f);
        EXPECT_TRUE(Shows("hand/up"));
        EXPECT_EQ(image.Alpha(), 1);
        Advance(0.15f);
        EXPECT_TRUE(Shows("hand/down"));
        Advance(0.1f);
    }
    EXPECT_FALSE(click);
}

TEST_F(TutorialHandTest, EveryDragStartsFromTheSamePlace) {
    const Vec2 path[] = {{100, 0}, {100, 100}};
    hand.SetPosition({-20, 0});
    hand.AnimateDrag(path, 2, 2);
    // One pass lasts 2.5 seconds, with samples at 0.1, 1.1 and 2.4. The second pass expects {-20,
    // 0} again, so the hand must return to its start and not go on from {100, 100}.
    for (int loop = 0; loop < 2; ++loop) {
        Advance(0.1f);
        EXPECT_TRUE(Shows("hand/up"));
        EXPECT_LT(Distance(hand.GetTransform().Position(), {-20, 0}), 0.01f);
        Advance(1);
        EXPECT_TRUE(Shows("hand/down"));
        EXPECT_EQ(image.Alpha(), 1);
        Advance(1.3f);
        EXPECT_TRUE(Shows("hand/up"));
        EXPECT_LT(Distance(hand.GetTransform().Position(), {100, 100}), 0.01f);
        Advance(0.1f);
    }
    EXPECT_EQ(image.Alpha(), 0);
}

TEST_F(TutorialHandTest, APinchShowsThreePosesAndTurnsAboutTheFingertip) {
    hand.AnimateZoom(0.9f, Note("end"));
    // Three poses share 0.9 seconds, so each sample falls in the middle of a 0.3-second pose.
    for (const char* pose : {"hand/pinch_0", "hand/pinch_1", "hand/pinch_2"}) {
        Advance(0.15f);
        EXPECT_TRUE(Shows(pose)) << pose;
        Advance(0.15f);
    }
    EXPECT_EQ(journal, "end ");
    // 355 is the same turn as -5 degrees.
    EXPECT_NEAR(image.GetTransform().Angle(), 355, 0.01f);
    EXPECT_LT(Distance(image.GetTransform().Position(), hand.GetTransform().Position()), 0.01f);
}

}  // namespace
}  // namespace Pelmar::UI
