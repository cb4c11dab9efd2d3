/*
 * Checks the stored player settings and the timing of review requests on a new save. The fixture
 * starts the analytics and then empties the log, so a test sees just the messages it causes
 * itself. Settings are written through the setters and read back through the getters, the raw
 * preferences, the mixer and the fake analytics. Review routines run on the database object and
 * are stepped to their end, with the fake clock moved between them.
 */
#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/config/Constants.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/preferences/ReviewUtils.hpp"
#include "app/data/records/DataTest.hpp"
#include "core/audio/AudioManager.hpp"
#include "engine/storage/Preferences.hpp"
#include "support/Sounds.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Preferences = Engine::Preferences;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class PlayerPropsTest : public DataTest {
protected:
    PlayerPropsTest() {
        AnalyticsManager::Instance();
        Step();
        log.TakeMessages();
    }

    /// Runs a review routine to its end.
    void Run(Routine routine) {
        // The handle tests false once the routine has ended, which is what the stepping waits for.
        const auto running = VorlinDB::Instance().StartRoutine(std::move(routine));
        EXPECT_TRUE(StepUntil([&] { return !running; }));
    }
};

TEST_F(PlayerPropsTest, AnEmptyStoreGivesAFirstLaunch) {
    EXPECT_EQ(std::tuple(PlayerProps::Music(), PlayerProps::Sounds(), PlayerProps::AutoZoom()),
              std::tuple(true, true, true));
    EXPECT_EQ(std::tuple(PlayerProps::TutoPlayed(), PlayerProps::ShowDebug(), PlayerProps::HasDailyGemBeenProposed()),
              std::tuple(false, false, false));
    EXPECT_EQ(PlayerProps::SessionCount(), 0);
    // The key is deleted so that the fallback is read, whatever the set-up of the databases has
    // stored.
    Preferences::DeleteKey(Constants::kDatabaseMd5Key);
    EXPECT_EQ(PlayerProps::Database_md5(), "NA");

    // With no stored date the getter gives midnight of the day before: the clock stands at 15
    // March 10:30, so 14 March 00:00.
    EXPECT_EQ(PlayerProps::LastDailyGemUnlockingDate(), Engine::DateTime(2027, 3, 14));
    EXPECT_THAT(log.TakeMessages(), ElementsAre("nonSaveDateGet 03/14/2027 00:00:00"));
    PlayerProps::SetLastDailyGemUnlockingDate({2027, 3, 15, 10, 30});
    EXPECT_TRUE(PlayerProps::HasDailyGemBeenProposed());
    EXPECT_EQ(PlayerProps::LastDailyGemUnlockingDate(), Engine::DateTime(2027, 3, 15, 10, 30));
    EXPECT_THAT(log.TakeMessages(), ElementsAre("saveDateSet 03/15/2027 10:30:00", "saveDateGet 03/15/2027 10:30:00"));
}

TEST_F(PlayerPropsTest, ThePlayerIdIsMadeOnceAndThenKept) {
    const std::string id = PlayerProps::UID();
    EXPECT_THAT(id, StartsWith("$VorlinAnonymousID:"));
    EXPECT_EQ(id.size(), std::string_view("$VorlinAnonymousID:").size() + 36);
    EXPECT_EQ(PlayerProps::UID(), id);
    EXPECT_NE(PlayerProps::GenerateRandomGUID(), PlayerProps::GenerateRandomGUID());
}

TEST_F(PlayerPropsTest, ASwitchIsStoredAsOneOrZeroAndTellsWhoMustKnow) {
    Testing::LoadSounds();
    const Engine::AudioMixer& mixer = Audio::AudioManager::Instance().AudioDatabase()->audioMixer;

    PlayerProps::SetMusic(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt(Constants::kMusicKey, -1), 0);
    EXPECT_FALSE(PlayerProps::Music());
    EXPECT_EQ(mixer.Parameter("musicVolume"), Engine::AudioMixerGroup::kMuteDecibels);
    PlayerProps::SetSounds(false);
    EXPECT_EQ(mixer.Parameter("sfxVolume"), Engine::AudioMixerGroup::kMuteDecibels);
    PlayerProps::SetAutoZoom(true);

    // Three switches were set but two events came: the one for sounds reports nothing to the
    // analytics.
    ASSERT_EQ(Fakes().analytics.EventNames(), (std::vector<std::string>{"settings_music", "settings_auto_zoom"}));
    using Active = Engine::AnalyticsParameter;
    EXPECT_EQ(Fakes().analytics.events[0].parameters.front(), (Active{"active", std::int64_t{0}}));
    EXPECT_EQ(Fakes().analytics.events[1].parameters.front(), (Active{"active", std::int64_t{1}}));

    // Only a stored 1 among the values tried here means on; 2 reads as off.
    Preferences::SetInt(Constants::kMusicKey, 2);
    EXPECT_FALSE(PlayerProps::Music());
}

TEST_F(PlayerPropsTest, AReviewIsAskedAtFirstAndThenAWeekAfterEachFlow) {
    EXPECT_TRUE(ReviewUtils::ShouldAskForReview());
    // Without a pre-warm the request launches nothing, and it must not start the week of waiting
    // either.
    Run(ReviewUtils::GetReviewRequestRoutine());
    EXPECT_EQ(Fakes().reviewFlow.launches, 0);
    EXPECT_TRUE(ReviewUtils::ShouldAskForReview());

    Run(ReviewUtils::GetPreWarmReviewRequestRoutine());
    Run(ReviewUtils::GetReviewRequestRoutine());
    EXPECT_EQ(Fakes().reviewFlow.launches, 1);
    EXPECT_FALSE(ReviewUtils::ShouldAskForReview());
    Run(ReviewUtils::GetReviewRequestRoutine());
    EXPECT_EQ(Fakes().reviewFlow.launches, 1);

    // The flow ran on 15 March at 10:30, so the week ends on 22 March at 10:30; the two checks
    // stand a minute to each side.
    SetNow(Engine::DateTime(2027, 3, 22, 10, 29));
    EXPECT_FALSE(ReviewUtils::ShouldAskForReview());
    SetNow(Engine::DateTime(2027, 3, 22, 10, 31));
    EXPECT_TRUE(ReviewUtils::ShouldAskForReview());

    // A date that cannot be read counts as none. The clock goes back to the day of the flow, when
    // a readable date still gave false.
    Preferences::SetString(Constants::kAskReviewDateKey, "some day");
    SetNow(Engine::DateTime(2027, 3, 15, 10, 30));
    EXPECT_TRUE(ReviewUtils::ShouldAskForReview());
}

}  // namespace
}  // namespace Pelmar::Vorlin
