/*
 * Plays generated tones through a loopback output and checks how loud they come out, how long
 * playback lasts and what a damaged file yields. Each test gets a fresh source. A test that
 * measures sound opens the loopback first, starts the source and then calls Listen, which runs the
 * frames itself.
 */
#include <string>

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/Bytes.hpp"
#include "engine/scene/SceneObject.hpp"
#include "support/Hearing.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

class AudioSourceTest : public Testing::RuntimeTest {
protected:
    /// Skips the frames in which a change of volume is smoothed.
    float Listen() {
        Step(2);
        // This peak is thrown away, since it may still hold sound from before the change.
        Testing::TakePeakHeard();
        Step(2);
        return Testing::TakePeakHeard();
    }

    AudioSource& source = SceneObject::Create("source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ALoopIsHeardAtItsVolumeAndItsGroupsUntilMuted) {
    ASSERT_TRUE(AudioOutput::Current().OpenLoopback());
    AudioMixer mixer;
    source.SetGroup(mixer.AddGroup("music"));
    source.SetClip(Testing::MakeTone(0.1f, 0.4f));
    source.SetLoop(true);
    source.Play();
    // Ten times the length of the tone, so only a loop can still be heard.
    Advance(1);
    EXPECT_NEAR(Listen(), 0.4, 0.005);

    source.SetVolume(0.5f);
    mixer.SetParameter("music", -20);
    // The group's value is in decibels: -20 is a factor of 0.1, and 0.4 * 0.5 * 0.1 = 0.02.
    EXPECT_NEAR(Listen(), 0.02, 0.001);
    mixer.SetParameter("music", -80);
    EXPECT_EQ(Listen(), 0);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheirObject) {
    ASSERT_TRUE(AudioOutput::Current().OpenLoopback());
    const auto tone = Testing::MakeTone(1, 0.2f);
    source.PlayOneShot(tone);
    source.PlayOneShot(tone, 0.5f);
    EXPECT_NEAR(Listen(), 0.3, 0.005);
    source.Owner().Destroy();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioSourceTest, PlaybackKeepsTheSameTimeWithAndWithoutADevice) {
    source.SetClip(Testing::MakeTone(1));
    for (const bool withDevice : {false, true}) {
        ASSERT_TRUE(!withDevice || AudioOutput::Current().OpenLoopback());
        source.Play();
        Advance(0.5f);
        source.Pause();
        Advance(1);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_NEAR(source.Position(), 0.5, 0.01);

        source.UnPause();
        Advance(0.45f);
        // 0.5 + 0.45 = 0.95 of the one second clip, as the paused second does not count; the next
        // 0.1 passes the end.
        EXPECT_TRUE(source.IsPlaying());
        Advance(0.1f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Position(), 0);
    }
}

TEST_F(AudioSourceTest, ADamagedSoundGivesAnErrorAndNoClip) {
    using namespace std::string_literals;
    const std::string wav =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0data\4\0\0\0\1\0\2\0"s;
    ASSERT_NE(AudioClip::Decode("good", ToBytes(wav)), nullptr);

    std::string noChannels = wav;
    noChannels[22] = 0;
    // The cuts fall inside the format chunk and halfway through the four bytes of samples.
    for (const std::string& damaged : {""s, "not a sound"s, wav.substr(0, 30), wav.substr(0, 46), noChannels}) {
        EXPECT_EQ(AudioClip::Decode("bad", ToBytes(damaged)), nullptr);
        EXPECT_EQ(log.TakeErrors().size(), 1u);
    }
}

}  // namespace
}  // namespace Pelmar::Engine
