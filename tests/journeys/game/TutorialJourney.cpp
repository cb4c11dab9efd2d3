/*
 * Plays the tutorial through its lessons, its finishing animation, a quit, a skip and both tablet
 * orientations. The current lesson and the hand come from the tutorial watcher, while the gestures
 * are made on the real tray, board and bar. The fixture launches nothing by itself, as the tests
 * differ in how they start.
 */
#include "app/data/config/ColorTheme.hpp"
#include "app/game/hand/ByNumbersTutorialWatcher.hpp"
#include "engine/tweens/Tweens.hpp"
#include "support/GameScreenTest.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"

namespace Pelmar::Testing {

class TutorialJourney : public GameScreenTest {
protected:
    using Lesson = Vorlin::ByNumbersTutorialWatcher::State;

    static Lesson CurrentLesson() { return Get<Vorlin::ByNumbersTutorialWatcher>().CurrentState(); }
    // Relative to the board's resting scale: a local scale of 0.8 over a default of 0.5 gives 1.6,
    // and 1 means not zoomed.
    static float Zoom() { return Player::Board().GetTransform().LocalScale().x / Player::Board().DefaultScale(); }

    /// Where the hand starts its next demonstration.
    Vec2 AwaitHand() {
        WaitUntil("the hand", [] { return Get<Vorlin::ByNumbersTutorialWatcher>().IsDisplayingTutoriel(); });
        return Get<UI::AnimatedTutorialHand>().GetTransform().Position();
    }

    // Relaunches the app to see that the tutorial does not come back, so it belongs at the end of
    // a test.
    void ExpectTutorialIsOver() {
        EXPECT_TRUE(Vorlin::PlayerProps::TutoPlayed());
        EXPECT_FALSE(FindScreen<Vorlin::LoadingViewController>());
        Relaunch();
        EXPECT_FALSE(Player::IsInGame());
    }
};

TEST_F(TutorialJourney, TheFirstLaunchTeachesEachGestureAndOpensTheApp) {
    Launch(Tutorial::NotPlayed);
    player.WaitForGame();
    EXPECT_FALSE(IsShown(Player::Bar().BackButton()));

    for (int step = 0; step < 3; ++step) {
        ASSERT_EQ(CurrentLesson(), Lesson::DragGem);
        // Neither a tap on the tray gem nor a pinch may zoom the board while the lesson asks for a
        // drag.
        Tap(Player::TrayGem());
        Pinch({0, -250}, 80, 200);
        Advance(1);
        EXPECT_FLOAT_EQ(Zoom(), 1);

        Drag(Player::TrayGem(), CenterOf(*Player::PaintableSlots().front()));
        ASSERT_EQ(CurrentLesson(), Lesson::Paint);
        // The drag has filled a slot, so the paintable slots are read again and the hand must
        // point at the first one left.
        EXPECT_LT(Length(AwaitHand() - CenterOf(*Player::PaintableSlots().front())), 1);
        player.PaintStep();
    }

    ASSERT_EQ(CurrentLesson(), Lesson::ShopGemTap);
    Tap(AwaitHand());
    ASSERT_EQ(CurrentLesson(), Lesson::GemTap);
    Advance(2.5f);
    // The board has zoomed in without a pinch, so the hand's place is asked for again before the
    // tap.
    EXPECT_GT(Zoom(), 1.5f);
    Tap(AwaitHand());

    WaitUntil("the praise", [] { return FindLabel("Great, well done!"); });
    EXPECT_TRUE(Player::Board().IsCompleted());
    WaitUntil("the end", [] { return !Player::IsInGame(); });
    Settle();

    const auto events = Fakes().analytics.EventNames();
    EXPECT_EQ(std::ranges::count(events, "tutorial_step"), 4);
    EXPECT_THAT(events, ::testing::IsSupersetOf({"tutorial_begin", "tutorial_complete"}));
    ExpectTutorialIsOver();
}

TEST_F(TutorialJourney, ItsFinishSlidesTheTrayAwayBeforeTheBoardGoesBackAndDarkens) {
    Launch(Tutorial::NotPlayed);
    player.WaitForGame();
    // Once the empty slots are no more than the paintable ones, the current step is the last: 10
    // empty with 4 paintable goes on, 4 with 4 stops.
    const auto emptySlots = [] { return Player::Board().Slots().size() - Player::GemCount(); };
    while (emptySlots() > Player::PaintableSlots().size()) player.PaintStep();
    player.PaintSome(static_cast<int>(Player::PaintableSlots().size()) - 1);
    Tap(CenterOf(*Player::PaintableSlots().front()));

    const auto boardMoves = [] { return Engine::Tweens::IsTweening(Player::Board().GetTransform()); };
    WaitUntil("the tray to leave", [] { return !Player::Bar().IsShopShown(); });
    // It takes a quarter of a second to slide away.
    for (int frame = 0; frame < 10; ++frame) {
        // Ten checks 0.02 apart reach 0.18, still inside the slide of 0.25. The board then has 0.1
        // more in which to start.
        EXPECT_FALSE(boardMoves()) << frame;
        Advance(0.02f);
    }
    WaitUntil("the board to go back", boardMoves, 0.1f);
    EXPECT_EQ(Player::Game().CurrentColor(), Vorlin::ColorTheme::Light());
    WaitUntil("the board at rest", [&] { return !boardMoves(); });
    // The dark colour is expected one frame after the board comes to rest, not during its move.
    Step();
    EXPECT_EQ(Player::Game().CurrentColor(), Vorlin::ColorTheme::Dark());
}

TEST_F(TutorialJourney, AQuitStartsItAgainAndASkipEndsItForGood) {
    Launch(Tutorial::NotPlayed);
    player.WaitForGame();
    player.PaintSome(5);
    Relaunch();
    player.WaitForGame();
    EXPECT_EQ(Player::GemCount(), 0);

    // The skip comes straight after a stroke over the whole step, without waiting for its gems.
    player.Stroke(Player::PaintableSlots());
    Tap(Player::Bar().SkipButton());
    Settle();
    EXPECT_FALSE(Player::IsInGame());
    ExpectTutorialIsOver();
}

TEST_F(TutorialJourney, CanBePlayedOnATabletInEitherOrientation) {
    Launch();
    for (const auto orientation : {Engine::ScreenOrientation::Portrait, Engine::ScreenOrientation::Landscape}) {
        // Must come before the restart, and in both rounds, since playing the tutorial through
        // sets the flag again.
        Vorlin::PlayerProps::SetTutoPlayed(false);
        Restart({.device = Engine::DeviceKind::Tablet, .orientation = orientation, .scale = 1, .safeAreaInsets = {}});
        player.PlayTutorial();
        EXPECT_TRUE(Vorlin::PlayerProps::TutoPlayed());
    }
}

}  // namespace Pelmar::Testing
