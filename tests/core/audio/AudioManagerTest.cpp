/*
 * Listens to the mixed output of the audio manager, with the sound database loaded and without it.
 * The loopback is opened before each test, and Listen measures the peak over a stretch of time, so
 * silence reads as exactly 0. Sounds started earlier in a test may still be playing, and several
 * checks depend on that.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioManager.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/storage/Resources.hpp"
#include "support/Hearing.hpp"
#include "support/ServicesTest.hpp"
#include "support/Sounds.hpp"

namespace Pelmar::Audio {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AudioManagerTest : public Testing::ServicesTest {
protected:
    void SetUp() override { ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback()); }

    float Listen(float seconds) {
        // The two steps let a change just made reach the output, and the first reading discards
        // what was heard before it.
        Step(2);
        Testing::TakePeakHeard();
        Advance(seconds);
        return Testing::TakePeakHeard();
    }
};

TEST_F(AudioManagerTest, EverySoundOfTheGameIsHeardAndOnlyTheLoopsGoOn) {
    Testing::LoadSounds();
    for (const char* id : {"TickOn", "ClickVorlin", "Video", "ClickGem", "DiscoverPrice", "Next", "GemCardEmpty",
                           "GemCard", "CollectGemCard", "TickOff", "MyGalleryUnCompleted", "MyGalleryCreation",
                           "MyGalleryCompleted", "Overlay", "Photo", "GemdexGaugeCollect", "Oblong", "Tick"}) {
        AudioManager::Play(id);
        // Four seconds are enough for each of these effects to end. The silence that follows shows
        // that none of them loops.
        Advance(4);
        EXPECT_GT(Testing::TakePeakHeard(), 0.05) << id;
        EXPECT_EQ(Listen(0.1f), 0) << id;
    }
    for (const char* id : {"GameLoop", "MagicFill", "Timelaps"}) {
        AudioManager::Play(id, 0.5f);
        // After 75 seconds a sound is still heard only if it goes on by itself.
        Advance(75);
        EXPECT_GT(Listen(1), 0.05) << id;
        AudioManager::Stop(id, 0.5f);
        Advance(0.5f);
        EXPECT_EQ(Listen(0.1f), 0) << id;
    }
}

TEST_F(AudioManagerTest, MusicAndEffectsAreMutedApart) {
    Testing::LoadSounds();
    AudioManager::SetMusicVolume(0);
    AudioManager::Play("GameLoop");
    EXPECT_EQ(Listen(1), 0);
    // This loop counts as an effect, so it is heard while the music is muted. The game loop plays
    // on silently and is what the last check hears again.
    AudioManager::Play("MagicFill");
    EXPECT_GT(Listen(1), 0);
    AudioManager::SetSFXVolume(0);
    EXPECT_EQ(Listen(1), 0);

    const Engine::AudioMixer& mixer = AudioManager::Instance().AudioDatabase()->audioMixer;
    AudioManager::SetMusicVolume(0.25f);
    // The usual amplitude formula would give about -12 for a quarter, so the volume is mapped to
    // the mixer differently. A value above 1 is reported and treated as 1.
    EXPECT_EQ(mixer.Parameter("musicVolume"), -60);
    AudioManager::SetMusicVolume(1.5f);
    EXPECT_EQ(mixer.Parameter("musicVolume"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("volume should be set to a value between 0 and 1"));
    EXPECT_GT(Listen(1), 0);
}

TEST_F(AudioManagerTest, AConfigurationSwitchesVariantsAndReportsWhatIsUnknown) {
    Testing::LoadSounds();
    AudioManager& manager = AudioManager::Instance();
    Engine::Resources::Override("preset", R"({"Nothing": "Default", "Tick": "Loud", "GameLoop": "Default"})");
    // A value that is not a string keeps this resource out of the configurations.
    Engine::Resources::Override("numbers", R"({"Tick": 1})");
    const auto configurations = AudioClipDatabase::GetConfigurations();
    EXPECT_FALSE(configurations.contains("numbers"));

    AudioManager::Play("GameLoop");
    manager.SetConfiguration(configurations.at("preset"));
    // Switching the configuration silences the loop that was playing.
    EXPECT_EQ(Listen(1), 0);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("'Nothing' has no corresponding data in the AudioClipDatabase",
                            "'Tick' had no variant named 'Loud' as it is specify on the current audio configuration"));
}

TEST_F(AudioManagerTest, WithoutItsBundleItReportsEachSoundAndPlaysNothing) {
    AudioManager::SetSFXVolume(1);
    AudioManager::Play("Tick");
    EXPECT_EQ(Listen(0.1f), 0);
    // Two calls were made, yet the missing database is reported only once, ahead of the unknown
    // sound.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'AudioClipDatabase' was not found in the bundle 'audio'"),
                                              "The audio event id \"Tick\" doesn't exist Audio Clip Database!"));
}

}  // namespace
}  // namespace Pelmar::Audio
