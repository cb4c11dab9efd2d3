/*
 * Checks tweens and sequences by advancing the runtime's clock by known amounts and comparing
 * values with results worked out by hand. Most tests move one float of the fixture and gather
 * callback names in one string, so a single comparison shows which callbacks ran, in what order
 * and how often. Times are exact enough for this because a tween's start, loops and steps all
 * follow from the time that was advanced.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Curve.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tweens/Tweens.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

constexpr float kNear = 1e-3f;

class TweenTest : public Testing::RuntimeTest {
protected:
    /// A linear tween of `value`.
    Tween Slide(float to, float duration) {
        // Reads the member when called, so the tween can take its start value when it begins
        // rather than when it is made.
        const auto get = [this] { return value; };
        const auto set = [this](float next) { value = next; };
        return Tweens::To(object, get, set, to, duration).SetEase(Ease::Linear);
    }
    std::function<void()> Note(std::string word) {
        // Words are joined by single spaces, so "step" followed by "call" reads "step call".
        return [this, word = std::move(word)] { notes += notes.empty() ? word : " " + word; };
    }
    /// One second long, with a callback of every kind.
    Sequence Story() {
        return Tweens::NewSequence(object)
            .Append(Slide(5, 0.5f).OnComplete(Note("step")))
            .AppendCallback(Note("call"))
            .Append(Slide(10, 0.5f))
            .OnUpdate(Note("update"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }

    SceneObject& object = SceneObject::CreateRect("object");
    LayoutRect& rect = object.GetLayoutRect();
    float value = 0;
    std::string notes;
};

TEST(EaseTest, MatchesThePublishedCurves) {
    const struct {
        Ease ease;
        float t;
        float expected;
    } cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.25f, 0.4375f},    {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::OutExpo, 0.3f, 0.875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const auto& [ease, t, expected] : cases) {
        // Curves may leave the range from 0 to 1, as the Back and Elastic ones do here. OutQuad at
        // 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        EXPECT_NEAR(Eased(ease, t), expected, kNear) << static_cast<int>(ease);
        // The end must be exactly 1, so that a finished tween lands on its target without a
        // rounding error.
        EXPECT_EQ(Eased(ease, 1), 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutByDefault) {
    Tweens::LocalMoveX(rect, 110, 1).SetDelay(0.5f).OnStart(Note("start"));
    Advance(0.25f);
    EXPECT_EQ(notes, "");
    // The move happens during the delay, so the tween starts from x 10. At one second it is half
    // done, which easing out turns into 0.75, so x is 10 + 100 * 0.75 = 85. The y of 7 is left
    // alone.
    rect.SetLocalPosition({10, 7});
    Advance(0.75f);
    EXPECT_NEAR(rect.LocalPosition().x, 85, kNear);
    Advance(0.5f);
    EXPECT_EQ(rect.LocalPosition(), Vec2(110, 7));
    EXPECT_EQ(notes, "start");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationsAndEmptySequencesCompleteAtTheNextFrame) {
    Slide(3, 0).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Appending an empty tween adds nothing and must not fail. The sequence still completes, after
    // the tween that was made before it.
    Tweens::NewSequence(object).Append(Tween()).OnComplete(Note("empty"));
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(value, 3);
    EXPECT_EQ(notes, "update complete kill empty");
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    const struct {
        LoopType type;
        float inSecondLoop;
        float atEnd;
    } cases[] = {{LoopType::Restart, 2, 8}, {LoopType::Yoyo, 6, 0}, {LoopType::Incremental, 10, 16}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        value = 0;
        const Tween tween = Slide(8, 1).SetLoops(2, type);
        // A quarter into the second loop the slide covers 2 of its 8: Restart gives 2, Yoyo runs
        // back to 6, and Incremental adds to the first loop's 8 and gives 10.
        Advance(1.25f);
        EXPECT_NEAR(value, inSecondLoop, kNear);
        Advance(0.75f);
        EXPECT_EQ(value, atEnd);
        // The handle turns false once the tween has ended.
        EXPECT_FALSE(tween);
    }
    value = 0;
    const Tween endless = Slide(2, 0.5f).SetLoops(kEndlessLoops, LoopType::Incremental);
    // Ten loops of half a second add 20 and half a loop adds 1. Complete on an endless tween
    // finishes only the current loop, hence 22.
    Advance(5.25f);
    EXPECT_NEAR(value, 21, kNear);
    endless.Complete();
    EXPECT_EQ(value, 22);
}

TEST_F(TweenTest, FollowsItsTimeScaleRealTimeAndCurve) {
    Time::SetScale(0.25f);
    // Game time at 0.25 and the tween's own scale of 2 make half speed, so half a second brings it
    // a quarter of the way. That quarter is stretched over the curve's 4 seconds, where the curve
    // reads 0.5 at 1, so the value is 5.
    Slide(10, 1).SetTimeScale(2).SetEase(Curve::Linear(0, 0, 4, 2));
    Tweens::After(object, 0.5f, Note("real")).UseRealTime();
    Tweens::After(object, 0.5f, Note("game"));
    Advance(0.5f);
    EXPECT_NEAR(value, 5, kNear);
    // Only an eighth of a second of game time has passed, so the other timer is still waiting.
    EXPECT_EQ(notes, "real");
}

TEST_F(TweenTest, EachWayOfEndingRunsItsOwnCallbacks) {
    const struct {
        void (Sequence::*end)() const;
        float endValue;
        const char* expected;
    } cases[] = {
        {&Sequence::Kill, 0, "kill"},
        {&Sequence::JumpToEnd, 10, "kill"},
        {&Sequence::CompleteSkippingSteps, 10, "update complete kill"},
        {&Sequence::Complete, 10, "step call update complete kill"},
    };
    for (const auto& [end, endValue, expected] : cases) {
        value = 0;
        notes.clear();
        // The delay of a second has not passed, so each way of ending meets a sequence that has
        // not begun. Kill therefore leaves the value at 0, while the others must still bring it to
        // 10.
        const Sequence story = Story().SetDelay(1);
        (story.*end)();
        EXPECT_EQ(value, endValue);
        // From here on the handle is stale. Completing, changing or restarting it must do nothing,
        // so the notes stay the same.
        story.Complete();
        Step();
        story.SetId("stale").Append(Tween()).Restart();
        EXPECT_EQ(notes, expected);
    }
}

TEST_F(TweenTest, EndsByIdByTargetOrByBoth) {
    Object other;
    Tweens::After(object, 1, Note("a")).SetId("paint");
    Tweens::After(other, 1, Note("b")).SetId("paint");
    // The new target replaces the first, so this tween answers to `other` and no longer to
    // `object`.
    Tweens::After(object, 1, Note("c")).SetId("paint").SetTarget(other);
    Tweens::After(other, 1, Note("d"));
    // Its callback makes a new tween with the same id while tweens of that id are being completed.
    // The new one must be left for later, so "made" appears only after the clock advances.
    Tweens::After(object, 1, [&] { Tweens::After(object, 1, Note("made")).SetId("paint"); }).SetId("paint");

    Tweens::Complete({other, "paint"});
    EXPECT_EQ(notes, "b c");
    // Ends "d", which the earlier call passed over because it has no id.
    Tweens::Kill(other);
    Tweens::Complete("paint");
    EXPECT_EQ(notes, "b c a");
    EXPECT_TRUE(Tweens::IsTweening("paint"));
    Advance(2);
    EXPECT_EQ(notes, "b c a made");
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrALink) {
    auto link = std::make_unique<Object>();
    const Tween linked = Slide(1, 1).SetLink(*link).OnKill(Note("kill"));
    // Its target is the link, which lives on, but it moves the rectangle and so must die with the
    // rectangle's object.
    const Tween retargeted = Tweens::Move(rect, {9, 9}, 1).SetTarget(*link).OnComplete(Note("complete"));
    Object survivor;
    // The inner tween dies with the object and never notes "step", but the sequence belongs to the
    // survivor and still completes.
    Tweens::NewSequence(survivor).Append(Tweens::Scale(rect, 2, 1).OnComplete(Note("step"))).OnComplete(Note("on"));
    Step();
    object.Destroy();
    Step();
    EXPECT_FALSE(linked);
    EXPECT_FALSE(retargeted);
    Advance(1);
    EXPECT_EQ(notes, "on");

    notes.clear();
    // The first callback destroys the sequence's own target while the sequence runs, so neither
    // the next callback nor the kill callback may follow.
    Tweens::NewSequence(*link).AppendCallback([&] { link.reset(); }).AppendCallback(Note("late")).OnKill(Note("kill"));
    Step();
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, DiesOrWaitsWhileItsObjectIsOff) {
    // Unlike the death of a target, switching the object off kills the tween with its callback.
    Tweens::After(object, 1, Note("never")).KillWhenInactive(object).OnKill(Note("kill"));
    const Tween waiting = Slide(1, 1).PauseWhenInactive(object);
    Advance(0.25f);
    object.SetActive(false);
    Advance(2);
    EXPECT_FALSE(waiting.IsPlaying());
    object.SetActive(true);
    Advance(0.25f);
    // Two quarters of a second count, and the two seconds spent switched off don't.
    EXPECT_NEAR(value, 0.5f, kNear);
    EXPECT_EQ(notes, "kill");
}

TEST_F(TweenTest, AKeptTweenRestartsFromItsOwnCompletion) {
    int runs = 0;
    const Tween tween = Slide(1, 0.5f).KeepAfterCompletion();
    tween.OnComplete([&] {
        // Restarts from inside the tween's own completion, after a delay of one second. The first
        // run ends at 0.5, so the second begins at 1.5 and is halfway at 1.75, again from 0 and
        // not from the 1 it had reached.
        if (++runs < 2) tween.Restart(1);
    });
    Advance(1.75f);
    EXPECT_NEAR(value, 0.5f, kNear);
    Advance(1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, ASequencePlacesItsStepsOnOneTimeline) {
    // The interval lasts to 0.5 and the slide to 1.5. The joined timer starts with the slide and
    // fires at 0.5 + 0.25 + 0.25 = 1. The inner sequence runs twice from 1.5 to 2, and the
    // inserted callback takes no time.
    const Sequence sequence = Tweens::NewSequence(object)
                                  .AppendInterval(0.5f)
                                  .Append(Slide(4, 1))
                                  .Join(Tweens::After(object, 0.25f, Note("joined")).SetDelay(0.25f))
                                  .Append(Tweens::NewSequence(object).Append(Slide(0, 0.25f)).SetLoops(2))
                                  .InsertCallback(0.25f, Note("inserted"));
    EXPECT_EQ(sequence.Duration(), 2);
    Advance(0.75f);
    EXPECT_EQ(notes, "inserted");
    EXPECT_NEAR(value, 1, kNear);
    Advance(1.05f);
    EXPECT_EQ(notes, "inserted joined");
    // At 1.8 the inner sequence is 0.05 into its second loop, which started again from 4. A fifth
    // of the way to 0 leaves 3.2.
    EXPECT_NEAR(value, 3.2f, kNear);

    // A sequence that has started takes no more steps, and says so with one error.
    sequence.Append(Slide(9, 1));
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndLosesNoCallbackInALongFrame) {
    Tweens::NewSequence(object)
        .AppendCallback(Note("x"))
        .AppendInterval(0.05f)
        .Append(Slide(1, 0.025f))
        .Append(Slide(2, 0.025f))
        .SetLoops(kEndlessLoops);
    // One single frame covers three loops of 0.1 and 0.02 of a fourth. The callback runs at 0,
    // 0.1, 0.2 and 0.3, and the fourth loop is still in its interval, so the value is rewound to
    // 0.
    runtime.Step(0.32f);
    EXPECT_EQ(notes, "x x x x");
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, ASequenceEasesAsAWholeAndCanRunBackwards) {
    Tweens::NewSequence(object)
        .Append(Slide(5, 0.5f))
        .Append(Slide(10, 0.5f))
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    // The easing applies to the whole second: halfway gives 0.25 of 10, which is 2.5. Easing each
    // slide by itself would give 5 there. The second loop passes the same values backwards.
    for (const float expected : {2.5f, 10.f, 2.5f, 0.f}) {
        Advance(0.5f);
        EXPECT_NEAR(value, expected, kNear);
    }
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnSequence) {
    const Sequence completed = Story().OnUpdate({}).SetId("story");
    // The sequence completes itself from its own callback. Doing so runs the callback at 0.75,
    // which asks for completion once more, yet each note may appear only once.
    completed.InsertCallback(0.25f, [] { Tweens::Complete("story"); });
    completed.InsertCallback(0.75f, [] { Tweens::Complete("story"); });
    Advance(0.3f);
    EXPECT_EQ(notes, "step call complete kill");
    EXPECT_EQ(value, 10);

    notes.clear();
    const Sequence killed = Story();
    // The slide starting at 0 has already noted its step when the kill comes. After that neither
    // "call" nor "complete" may run, though the completion is still under way.
    killed.InsertCallback(0.25f, [&] { killed.Kill(); }).Complete();
    EXPECT_EQ(notes, "step kill");
}

TEST_F(TweenTest, AFailingTweenStopsNoOther) {
    Tweens::Value(object, 0.f, 1, 1, [](float) { throw std::runtime_error("setter"); });
    Tweens::NewSequence(object).AppendCallback([] { throw std::runtime_error("call"); }).OnComplete(Note("on"));
    // Three frames but one error from the setter: a tween that throws is ended, not tried again. A
    // throwing callback is logged too, but its sequence goes on to complete.
    Step(3);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("setter", "call"));
    EXPECT_EQ(notes, "on");
}

TEST_F(TweenTest, TurnsTheShortWayOrByWholeTurns) {
    rect.SetAngle(10);
    Tweens::Rotate(rect, 330, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    // From 10 to 330 the short way is 40 degrees backwards, so halfway is -10, read as 350.
    EXPECT_NEAR(rect.Angle(), 350, kNear);
    Advance(0.5f);
    Tweens::RotateBy(rect, 700, 1).SetEase(Ease::Linear);
    Advance(0.25f);
    // A turn by an amount keeps its full length: a quarter of 700 is 175, and 330 + 175 = 505
    // reads as 145. The end, 1030, reads as 310.
    EXPECT_NEAR(rect.Angle(), 145, kNear);
    Advance(0.75f);
    EXPECT_NEAR(rect.Angle(), 310, kNear);
}

TEST_F(TweenTest, AShakeSwingsBothWaysAndComesToRest) {
    rect.SetLocalAngle(90);
    Tweens::ShakeRotation(rect, {.degrees = 20}, 1).OnUpdate([&] { value = rect.LocalAngle(); });
    std::vector<float> angles;
    // Sixty frames make up the one second of the shake. The step comes before the value is stored,
    // so the last angle is the one at the end.
    for (int frame = 0; frame < 60; ++frame, angles.push_back(value)) Step();
    EXPECT_THAT(angles, testing::AllOf(testing::Contains(testing::Gt(95)), testing::Contains(testing::Lt(85))));
    EXPECT_THAT(angles, testing::Each(testing::FloatNear(90, 20)));
    EXPECT_EQ(angles.back(), 90);
}

TEST_F(TweenTest, PathsStartWhereTheObjectStandsAndKeepTheirSpeed) {
    // The repeated corner makes a piece of no length, which must neither fail nor take up time.
    const Vec2 corners[] = {{40, 0}, {40, 0}, {40, 10}};
    Tweens::MoveAlong(rect, Path::Through(corners), 1).SetEase(Ease::Linear);
    rect.SetPosition({10, 0});
    Advance(0.5f);
    // The path begins at x 10, where the object stood at the first frame, and is 30 + 0 + 10 long.
    // Half of that is 20, hence x 30.
    EXPECT_NEAR(rect.Position().x, 30, kNear);
    Advance(0.5f);

    // Both controls on the start: the curve's own parameter would cover an eighth of the way in half the time.
    Tweens::LocalMoveAlong(rect, Path().CurveTo({40, 10}, {40, 10}, {140, 10}), 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(rect.Position().x, 90, 1);
    Advance(0.5f);
    EXPECT_EQ(rect.Position(), Vec2(140, 10));

    Path arch = Path().CurveTo({0, 40}, {100, 40}, {100, 0});
    // A path holds no start of its own until it is given one, so this must come before a point is
    // asked for. The middle of the curve is then (300 + 100) / 8 = 50 across and 240 / 8 = 30 up.
    arch.StartAt({0, 0});
    EXPECT_NEAR(Distance(arch.PointAt(0.5f), {50, 30}), 0, kNear);
}

TEST_F(TweenTest, BlendsIntegersColoursAndAlphas) {
    // Tweens reach these types through their getters and setters alone, so no real scene component
    // is needed.
    struct Swatch : Object {
        Color GetColor() const { return color; }
        void SetColor(Color next) { color = next; }
        Color color = Color::Black();
    } tinted, faded;
    struct Group : Object {
        float Alpha() const { return alpha; }
        void SetAlpha(float next) { alpha = next; }
        float alpha = 1;
    } group;
    int count = 0;

    Tweens::Value(object, 0, 9, 1, [&](int next) { count = next; });
    Tweens::Tint(tinted, Color::White(), 1);
    Tweens::Fade(faded, 0, 1);
    Tweens::Fade(group, 0, 1);
    Step();
    // Changed after the fade began. The fade must write only the alpha and keep this red, rather
    // than restore the colour it started with.
    faded.color.r = 1;
    Step(29);
    // Thirty frames are half of the second, and the default easing makes that 0.75. The 6.75 is
    // rounded to 7, where cutting it off would give 6.
    EXPECT_EQ(count, 7);
    EXPECT_NEAR(tinted.color.g, 0.75f, kNear);
    EXPECT_EQ(faded.color.r, 1);
    EXPECT_NEAR(faded.color.a, 0.25f, kNear);
    EXPECT_NEAR(group.alpha, 0.25f, kNear);
}

}  // namespace
}  // namespace Pelmar::Engine
