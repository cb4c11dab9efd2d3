/*
 * Plays small by-numbers pictures, most of them made on the spot, and checks what happens when
 * magic fills, step changes, the automatic zoom and the helping hand overlap with taps, swipes,
 * leaving or a loss of focus. The tests act at chosen moments of an animation, either after a
 * fixed time or once a condition holds, and then look at the gem count, the saved picture or the
 * hand's position. Much depends on the fixture's three-gem pictures: two pears make the first step
 * and one oval the second, so a count of 2 marks the border between the steps.
 */
#include "app/data/config/Facade.hpp"
#include "app/game/hand/ByNumbersWatcher.hpp"
#include "app/game/modes/CustomByNumbersMode.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/gestures/GestureSystem.hpp"
#include "engine/interface/images/Image.hpp"
#include "support/GameScreenTest.hpp"
#include "support/Hearing.hpp"
#include "support/TestContent.hpp"
#include "ui/animation/AnimatedTutorialHand.hpp"

namespace Pelmar::Testing {

/// On a picture of two pears and then an oval.
class CustomByNumbersModeTest : public GameScreenTest {
protected:
    using Help = Vorlin::ByNumbersWatcher::State;

    // The M at the end of a gem's key puts the magic gem on that step: on the two pears in
    // kMagicFirst, on the single oval in kMagicLast, nowhere in kPlain.
    static constexpr const char* kPlain = "poire-001C,ovale-002";
    static constexpr const char* kMagicFirst = "poire-001CM,ovale-002";
    static constexpr const char* kMagicLast = "poire-001C,ovale-002M";

    CustomByNumbersModeTest() {
        Launch();
        // Off by default here, so the board stays still under the strokes. Tests about the zoom
        // switch it on again before they show a game.
        Vorlin::PlayerProps::SetAutoZoom(false);
    }

    Vorlin::CreationPtr NewCreation(const std::string& gemKeys) {
        // The counter gives each picture of a test a new id, three_1 and then three_2, so none
        // starts with the progress of the one before.
        const std::string id = "three_" + std::to_string(++pictures_);
        TestContent::AddDrawing(id, "flowers");
        TestContent::AddColorModel(id + "_a", id, true, gemKeys);
        return ByNumbersCreation(id);
    }

    static Vorlin::ByNumbersWatcher& Watcher() { return Get<Vorlin::ByNumbersWatcher>(); }
    static Vec2 Hand() { return Get<UI::AnimatedTutorialHand>().GetTransform().Position(); }
    void TapMagicGem() { Tap(Player::Bar().MagicGemButton()); }

    void ExpectTheOvalIsNext() {
        // Four seconds let flights, fills and the tray's return end. Then both pears lie on the
        // board and one slot is open: a count of 3 would mean that the oval was filled too, 1 that
        // a pear was lost. Painting the last slot must end the picture, which proves that the new
        // step really accepts gems.
        Advance(4);
        EXPECT_EQ(Player::GemCount(), 2);
        ASSERT_EQ(Player::PaintableSlots().size(), 1u);
        player.PaintSome(1);
        EXPECT_TRUE(Player::Visualizing());
    }

private:
    int pictures_ = 0;
};

TEST_F(CustomByNumbersModeTest, LeavingAtAnyMomentOfTheLastMagicFillCompletesThePictureAndGivesItsGems) {
    // The sound is captured in loopback so that the silence after leaving can be measured at the
    // end of each round.
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    // The board's return, both fades, the fill between them, the tray's return, the finish and the replay.
    for (const float seconds : {0.f, 0.4f, 1.f, 1.3f, 1.7f, 2.45f, 3.f, 3.7f, 4.f}) {
        SCOPED_TRACE(seconds);
        // Never the first of a cut, a diamond that some of its turns leave as pale as the paper.
        const auto version = fmt::format("{:03}", Vorlin::VorlinDB::GetUnlockedGemCount() + 2);
        // Each round unlocks two gems, so the version moves on with the count: 5 owned gems give
        // 007, and the next round, with 7, gives 009. With a fixed version the second round would
        // find its gems owned already and the count would not rise by 2.
        const auto creation = NewCreation("poire-" + version + "C,ovale-" + version + "M");
        const int gems = Vorlin::VorlinDB::GetUnlockedGemCount();
        Open(creation);
        player.PaintStep();
        TapMagicGem();
        // With 0 seconds the player leaves straight after the tap, before the fill has had any
        // time to run.
        Advance(seconds);
        player.GoBack();

        EXPECT_TRUE(Vorlin::Creation::Get(creation->id)->IsCompleted());
        EXPECT_EQ(Vorlin::VorlinDB::GetUnlockedGemCount(), gems + 2);
        const Engine::Bitmap preview = ReadPicture(creation->SavePath());
        // The point near the corner must be paper and the one near the middle clearly different
        // from it, so a blank preview fails as well as one with a dark background.
        EXPECT_THAT(preview.At(20, 20), LooksLike(Color::White(), 25));
        EXPECT_THAT(preview.At(preview.Width() / 2, preview.Height() / 2 + 15),
                    ::testing::Not(LooksLike(preview.At(20, 20), 40)));

        // A fill abandoned halfway must not leave the gestures switched off for the screens that
        // follow.
        EXPECT_TRUE(Engine::GestureSystem::Current().Enabled());
        Advance(3);
        // This reading is thrown away: it clears the peak gathered while leaving, so the next one
        // covers just the last half second, in which nothing may sound any more.
        TakePeakHeard();
        Advance(0.5f);
        EXPECT_EQ(TakePeakHeard(), 0);
    }
}

TEST_F(CustomByNumbersModeTest, AFillThatHasEmptiedItsStepIsFinishedBeforeTheFocusGoes) {
    const auto creation = NewCreation(kMagicFirst);
    Open(creation);
    player.PaintSome(1);
    TapMagicGem();
    // The magic fill first takes the painted pear off the board, so the count goes from 1 to 0
    // before it reaches 2. Losing the focus at that moment must save the finished step, 2 gems,
    // and not the empty board.
    WaitUntil("the emptied step", [] { return Player::GemCount() == 0; });
    Engine::Runtime::Current().SetFocus(false);
    EXPECT_EQ(SavedGemCount(creation->id), 2);

    Engine::Runtime::Current().SetFocus(true);
    ExpectTheOvalIsNext();
}

TEST_F(CustomByNumbersModeTest, ADoubleTapOnTheMagicGemFillsOnce) {
    Open(NewCreation(kMagicFirst));
    TapMagicGem();
    // No time passes between the two taps, so the second meets a fill that has barely begun. The
    // single start event shows that it was ignored.
    TapMagicGem();
    ExpectTheOvalIsNext();
    EXPECT_EQ(std::ranges::count(Fakes().analytics.EventNames(), "start_magic_gem"), 1);
}

TEST_F(CustomByNumbersModeTest, TheMagicGemNeverFillsTheFollowingStep) {
    for (const bool landsFirst : {false, true}) {
        Open(NewCreation(kMagicFirst));
        player.PaintSome(1);
        // The stroke covers the last pear. In the first round the magic gem is tapped while that
        // pear is still in flight, in the second as soon as it counts as landed. Either way the
        // step is as good as over, and the tap must not be carried to the oval.
        player.Stroke(Player::PaintableSlots());
        if (landsFirst) WaitUntil("the landing", [] { return Player::GemCount() == 2; });
        TapMagicGem();
        ExpectTheOvalIsNext();
        player.GoBack();
    }
}

TEST_F(CustomByNumbersModeTest, ASwipeOnTheReturningTrayDoesNotDropTheStepChange) {
    Open(NewCreation(kPlain));
    const Vec2 onBar{60, Engine::Screen::SizeInPoints().y / 2 - 60};
    const auto swipe = [&](float up) { Fling(onBar, onBar + Vec2{0, up}, 0.05f); };
    player.PaintSome(1);
    player.Stroke(Player::PaintableSlots());
    // The first swipe follows the stroke that ends the step. The second comes as soon as the tray
    // reports itself shown again, and closes it in the middle of its return. The step change tied
    // to that return must still happen, which the oval proves once the tray is pulled back.
    swipe(40);
    ASSERT_FALSE(Player::Bar().IsShopShown());
    WaitUntil("the tray's return", [] { return Player::Bar().IsShopShown(); });
    swipe(40);
    ASSERT_FALSE(Player::Bar().IsShopShown());

    Advance(0.5f);
    swipe(-40);
    EXPECT_TRUE(Player::Bar().IsShopShown());
    ExpectTheOvalIsNext();
}

TEST_F(CustomByNumbersModeTest, TheIdleHandWaitsForTheTraysFirstGem) {
    Vorlin::Facade::MainConfig().MessagePopupMessageDuration = 8;
    Show(NewCreation(kMagicLast), Vorlin::GameMode::ByNumbers);
    // Seven seconds are less than the message's eight, so the greeting still stands: the watcher
    // already wants to help, but may not show the hand yet.
    Advance(7);
    EXPECT_EQ(Watcher().CurrentState(), Help::DisplayFocusHelp);
    EXPECT_FALSE(Watcher().IsDisplayingTutoriel());

    player.WaitForGame();
    WaitUntil("the hand", [] { return Watcher().IsDisplayingTutoriel(); });
    EXPECT_LT(Length(Hand() - Player::TrayGem()), 1);

    // With the pears done, the magic step begins and the hand has to move from the tray's gem to
    // the magic gem's button.
    player.PaintStep();
    Advance(2);
    EXPECT_LT(Length(Hand() - CenterOf(Player::Bar().MagicGemButton())), 21);
}

TEST_F(CustomByNumbersModeTest, TheHandPinchesWhileTheBoardZoomsByItself) {
    Vorlin::PlayerProps::SetAutoZoom(true);
    Show(NewCreation(kPlain), Vorlin::GameMode::ByNumbers);
    player.SkipMessages();
    // At 1.2 seconds the zoom is still under way. The hand must then be at the origin, fully
    // opaque, and not over the tray.
    Advance(1.2f);
    EXPECT_TRUE(Player::Board().IsFocusing());
    EXPECT_TRUE(Watcher().IsDisplayingTutoriel());
    EXPECT_LT(Length(Hand()), 1);
    EXPECT_EQ(Get<UI::AnimatedTutorialHand>().Owner().FindInChildren<Engine::Image>()->Alpha(), 1);
}

TEST_F(CustomByNumbersModeTest, OnAMagicFirstStepTheHandTapsTheMagicGemUnlessTheBoardZoomedByItself) {
    for (const bool autoZoom : {false, true}) {
        SCOPED_TRACE(autoZoom);
        Vorlin::PlayerProps::SetAutoZoom(autoZoom);
        Show(ByNumbersCreation(kMagicPicture), Vorlin::GameMode::ByNumbers);
        // The player waits: the greeting and the magic gem's message go by themselves.
        Advance(12);
        ASSERT_TRUE(IsShown(Player::Bar().MagicGemButton()));
        WaitUntil("a tap of the hand", [] { return Watcher().IsDisplayingTutoriel(); });
        // The zoom comes after the step has begun, and its pinch leaves the hand waiting for the player, who is then
        // shown the tray's gem like on any other step.
        if (autoZoom) {
            EXPECT_LT(Length(Hand() - Player::TrayGem()), 1);
        } else {
            EXPECT_LT(Length(Hand() - CenterOf(Player::Bar().MagicGemButton())), 21);
        }
        player.GoBack();
    }
}

TEST_F(CustomByNumbersModeTest, TheFirstPressAfterTheZoomByItselfOnlyStopsIt) {
    Vorlin::PlayerProps::SetAutoZoom(true);
    // The two moments fall during the zoom and after its end: 1.2 is below 2, so the board must
    // still be focusing, and at 5 it must not.
    for (const float seconds : {1.2f, 5.f}) {
        SCOPED_TRACE(seconds);
        Show(NewCreation(kPlain), Vorlin::GameMode::ByNumbers);
        player.SkipMessages();
        Advance(seconds);
        EXPECT_EQ(Player::Board().IsFocusing(), seconds < 2);

        // Even after the zoom has ended, the first press on the back button is used up and the
        // player stays in the game. Painting then works, and the later GoBack does leave.
        Tap(Player::Bar().BackButton());
        Advance(1);
        ASSERT_TRUE(Player::IsInGame());
        EXPECT_FALSE(Player::Board().IsFocusing());
        player.PaintSome(1);
        EXPECT_EQ(Player::GemCount(), 1);
        player.GoBack();
    }
}

TEST_F(CustomByNumbersModeTest, OnlyTheFirstSixGamesHaveTheHand) {
    const auto creation = NewCreation(kPlain);
    // Opening a game is enough to count it, as no gem is painted here: the sixth opening still has
    // the hand and the seventh has none.
    for (int game = 1; game <= 7; ++game) {
        Open(creation);
        EXPECT_EQ(Find<UI::AnimatedTutorialHand>() != nullptr, game <= 6) << game;
        player.GoBack();
    }
}

}  // namespace Pelmar::Testing
