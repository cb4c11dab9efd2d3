/*
 * Checks when a player accepts a play, which clip it takes, how fades move the volume and when it
 * reports the end. Tests change the fixture's data, play through its source and count the end
 * reports in completions. Time passes only through Step and Advance, so the expected volumes and
 * positions follow from simple sums. Where one-shots are mixed, the output is opened as a loopback
 * and the peak is measured instead.
 */
#include <gmock/gmock.h>

#include <vector>

#include "core/audio/AudioClipPlayer.hpp"
#include "core/audio/AudioTweener.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/Hearing.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Audio {
namespace {

using ::testing::ElementsAre;
using Testing::MakeTone;

class AudioClipPlayerTest : public Testing::RuntimeTest {
protected:
    AudioClipPlayerTest() {
        source.Owner().AddComponent<AudioTweener>();
        // Tests change data after this call and expect the player to follow, so the player must
        // not work from a copy.
        player.Init(data, source);
    }

    void Play(float fadeDuration = 0) {
        player.Play(
            1, fadeDuration, [this] { ++completions; }, false);
    }
    /// Tells an accepted play by the clip starting over.
    bool PlayIsAccepted() {
        // The step moves a playing clip off position 0. Without it a refused play in the same
        // frame would look like a fresh start.
        Step();
        Play();
        return source.IsPlaying() && source.Position() == 0;
    }

    AudioClipPlayerData data{.AudioClips = {MakeTone(2)}, .Volume = 0.8f, .MaxSimultaneous = 1};
    Engine::AudioSource& source = Engine::SceneObject::Create("event").AddComponent<Engine::AudioSource>();
    AudioClipPlayer player;
    int completions = 0;
};

TEST_F(AudioClipPlayerTest, ClipsAreChosenInTurnOrAtRandomWithoutARepeat) {
    data.AudioClips = {MakeTone(0.1f), MakeTone(0.1f), MakeTone(0.1f)};
    // Before the first draw the last clip is the first one, and asking for it does not advance the
    // sequence.
    EXPECT_EQ(data.GetLastClipData(), data.AudioClips[0]);
    for (const int index : {0, 1, 2, 0}) EXPECT_EQ(data.GetNextClipData(), data.AudioClips[index]);

    data.SelectionMethod = SelectionMethod::RandomExceptLast;
    // A free choice among three clips would repeat one time in three, so a hundred draws would
    // almost surely show it.
    for (int draw = 0; draw < 100; ++draw) {
        const AudioClipPtr last = data.GetLastClipData();
        EXPECT_NE(data.GetNextClipData(), last);
    }
}

TEST_F(AudioClipPlayerTest, APlayOverTheLimitIsRefusedButStillAdvancesTheSequence) {
    data.AudioClips = {MakeTone(2), MakeTone(2), MakeTone(2)};
    Play();
    // The clip lasts 2 seconds and is still playing at 1.9, so the limit of one refuses the next
    // play.
    Advance(1.9f);
    EXPECT_FALSE(PlayIsAccepted());
    EXPECT_EQ(completions, 0);

    Advance(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(PlayIsAccepted());
    // The first play took clip 0 and the refused one used up clip 1, which leaves clip 2 for this
    // play.
    EXPECT_EQ(source.Clip(), data.AudioClips[2]);
}

TEST_F(AudioClipPlayerTest, TheGateRefusesAnEarlyPlayUntilItsTimeOrAStop) {
    // The high limit leaves the minimum time as the only reason for a refusal.
    data.MaxSimultaneous = 9;
    data.MinTimeBetweenPlay = 0.5f;
    Play();
    Advance(0.2f);
    EXPECT_FALSE(PlayIsAccepted());
    // Now 0.6 seconds have passed since the accepted play but only 0.4 since the refused one, so a
    // refusal does not restart the wait.
    Advance(0.4f);
    EXPECT_TRUE(PlayIsAccepted());
    player.Stop(0);
    EXPECT_TRUE(PlayIsAccepted());
}

TEST_F(AudioClipPlayerTest, AFadingStopKeepsThePlayCountedAndDropsItsEndReport) {
    Play(0.5f);
    EXPECT_EQ(source.Volume(), 0);
    Advance(0.25f);
    EXPECT_NEAR(source.Volume(), 0.4, 0.01);

    // The stop fades from the volume reached so far: half of 0.8 is 0.4, and halfway through the
    // stop 0.2 is left.
    player.Stop(0.5f);
    Advance(0.25f);
    EXPECT_NEAR(source.Volume(), 0.2, 0.01);
    EXPECT_FALSE(PlayIsAccepted());
    Advance(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(PlayIsAccepted());
}

TEST_F(AudioClipPlayerTest, APlayDuringAFadingStopIsHeardAndNeverUsesUpTheLimit) {
    data.MaxSimultaneous = 2;
    // Each new play starts 0.1 seconds into a stop of 0.5. If stopped plays stayed counted, the
    // limit of two would refuse the third round. Advancing by 0.6 passes both the fade in and the
    // moment when the old stop would have ended.
    for (const float fadeDuration : {0.5f, 0.5f, 0.5f, 0.f}) {
        Play(fadeDuration);
        Advance(0.6f);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
        player.Stop(0.5f);
        Advance(0.1f);
    }
}

TEST_F(AudioClipPlayerTest, AResumeDuringAFadingPauseGoesOnAndReopensThePlayer) {
    // With a minimum of 60 seconds, the second round's play is accepted only because the resume
    // lifted the wait.
    data.MinTimeBetweenPlay = 60;
    for (const float fadeDuration : {0.2f, 0.f}) {
        EXPECT_TRUE(PlayIsAccepted());
        player.Pause(0.5f);
        Advance(0.25f);
        player.UnPause(fadeDuration, 0.5f);
        Advance(0.75f);
        EXPECT_TRUE(source.IsPlaying());
        // The clip ran on during the fading pause, so 0.25 + 0.75 seconds put it at 1.
        EXPECT_NEAR(source.Position(), 1, 0.01);
        EXPECT_FLOAT_EQ(source.Volume(), 0.4f);
    }
}

TEST_F(AudioClipPlayerTest, OneShotsAreHeardAgainAfterAFadingStopAndNeverReportTheirEnd) {
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    data.Category = MixerCategory::SFX;
    Play();
    player.Stop(0.2f);
    Advance(0.3f);
    // Throws away the peak of the first play, so that the next reading covers the second one
    // alone.
    Testing::TakePeakHeard();

    Play();
    Advance(2.1f);
    EXPECT_NEAR(Testing::TakePeakHeard(), 0.25 * 0.8, 0.005);
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioClipPlayerTest, AllAtOncePlaysEveryClipThatIsThereAndCannotBePaused) {
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    data.Category = MixerCategory::SFX;
    data.SelectionMethod = SelectionMethod::AllAtOnce;
    // The null clip must be skipped. The two tones sound together, so their peaks add up to 2 *
    // 0.25 * 0.8 = 0.4.
    data.AudioClips = {MakeTone(0.2f), nullptr, MakeTone(0.5f)};
    Play();
    player.Pause(0);
    player.UnPause(0, 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Pausing isn't available on oneShotPlayed sounds",
                                                "UnPausing isn't available on oneShotPlayed sounds"));
    Advance(0.6f);
    EXPECT_NEAR(Testing::TakePeakHeard(), 2 * 0.25 * 0.8, 0.005);
    // One report stands for the whole group.
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioClipPlayerTest, ASpecialLoopFadesEachPassAndRestsBetweenThem) {
    // The assignment also resets the fields not named here, among them the volume of 0.8.
    data = {.Loop = true, .DelayBetweenLoops = 2, .LoopFadeIn = 1, .LoopFadeOut = 1, .MaxSimultaneous = 1};
    struct Pass {
        float clipLength;
        float fade;
    };
    // Two fades of one second do not fit into 1.5 seconds, so each gets half the clip, 0.75.
    for (const auto [clipLength, fade] : {Pass{4, 1}, Pass{1.5f, 0.75f}}) {
        data.AudioClips = {MakeTone(clipLength)};
        Play();
        for (int pass = 0; pass < 2; ++pass) {
            // For the 4-second clip the checks fall at 0.5, in the middle of the fade in, at 3.5,
            // in the middle of the fade out, and at 5.9, just before the 2-second rest ends.
            Advance(fade / 2);
            EXPECT_NEAR(source.Volume(), 0.5, 0.08);
            Advance(clipLength - fade);
            EXPECT_NEAR(source.Volume(), 0.5, 0.08);
            Advance(fade / 2 + 1.9f);
            EXPECT_FALSE(source.IsPlaying());
            // Waiting for the actual start keeps timing errors from adding up over the passes.
            for (int frame = 0; frame < 12 && !source.IsPlaying(); ++frame) Step();
        }
        player.Stop(0);
    }
    EXPECT_EQ(completions, 2);
}

TEST_F(AudioClipPlayerTest, PausingASilentPlayerMakesTheResumeReplayTheLastClip) {
    data.AudioClips = {MakeTone(0.1f), MakeTone(0.1f)};
    Play();
    Advance(0.2f);
    player.Pause(0.5f);
    player.UnPause(0, 1);
    EXPECT_TRUE(source.IsPlaying());
    // The resume plays the clip that had ended, not the next one in turn.
    EXPECT_EQ(source.Clip(), data.AudioClips[0]);
}

}  // namespace
}  // namespace Pelmar::Audio
