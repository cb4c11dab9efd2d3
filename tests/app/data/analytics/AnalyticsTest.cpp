/*
 * Drives the analytics manager against fake services and checks what reaches them: events, user
 * properties, the push token and the signed-in user. Each test stores a launch number, asks for
 * the manager through SetUp and then steps the runtime so that the fake service can answer. Time
 * passes in two ways: PassSeconds moves only the clock, while Advance is used where something
 * delayed has to run.
 */
#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/analytics/GameTimeManager.hpp"
#include "app/data/config/Constants.hpp"
#include "app/data/preferences/PlayerProps.hpp"
#include "app/data/records/DataTest.hpp"
#include "core/abtesting/ABTestingManager.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/storage/Preferences.hpp"
#include "engine/storage/Resources.hpp"
#include "ui/screens/ViewsAppearMessage.hpp"

namespace Pelmar::Vorlin {
namespace {

using Engine::AnalyticsParameter;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsTest : public DataTest {
protected:
    // The play time that events carry needs a GameTimeManager in the scene, so it is there before
    // a test body starts.
    AnalyticsTest() { Engine::SceneObject::Create("Main").AddComponent<GameTimeManager>(); }

    /// The manager once the service has answered.
    static void SetUp(int launch) {
        // Stored before the manager is first asked for, so that it starts up with this launch
        // number.
        Engine::Preferences::SetInt(Constants::kSessionCountKey, launch);
        AnalyticsManager::Instance();
    }

    // Sets the clock forward from its present reading, so calls add up: 10, 5 and 10 make 25
    // seconds.
    void PassSeconds(int seconds) { SetNow(Fakes().clock.now.AddSeconds(seconds)); }
};

TEST_F(AnalyticsTest, EventsWaitForTheServiceAndThenCarryThePlayTimeInFocus) {
    SetUp(1);
    // This event is refused, not queued: the list of names checked at the end holds screen_view
    // alone.
    AnalyticsManager::LogEvent("early", "n", 1);
    EXPECT_THAT(log.TakeMessages(), Contains("blocked an analytic call before initialization"));
    Step();
    EXPECT_EQ(Fakes().analytics.userId, PlayerProps::UID());
    EXPECT_TRUE(Fakes().analytics.collectionEnabled && Fakes().analytics.crashReportsEnabled);

    // 25 seconds pass on the clock, but the 5 without focus do not count, so the event reports 10
    // + 10 = 20.
    PassSeconds(10);
    Engine::Runtime::Current().SetFocus(false);
    PassSeconds(5);
    Engine::Runtime::Current().SetFocus(true);
    PassSeconds(10);
    MessageBus::Send(UI::ViewsAppearMessage("Library", "LibraryViewController"));

    ASSERT_EQ(Fakes().analytics.EventNames(), (std::vector<std::string>{"screen_view"}));
    EXPECT_THAT(Fakes().analytics.events[0].parameters,
                ElementsAre(AnalyticsParameter{"screen_name", "Library"},
                            AnalyticsParameter{"class_name", "LibraryViewController"},
                            AnalyticsParameter{"game_time", std::int64_t{20}}));
}

TEST_F(AnalyticsTest, FourSlotsNameTheTestsAndTheirVariants) {
    // Test a takes in everyone but has no variants, so its reference value x is reported. Test b
    // has a target of -1 percent, which leaves the player out. Two tests fill two of the four
    // slots, and the rest read NA.
    Engine::Resources::Override("ab_tests", R"([
        {"id":"a","active":true,"target_user_percent":100,"reference_value":"x","variants":[]},
        {"id":"b","active":true,"target_user_percent":-1,"reference_value":"y","variants":["v"]}])");
    // The tests are set up before the manager starts, since it reports their names and variants as
    // user properties.
    ABTesting::ABTestingManager::Initialize();
    SetUp(1);
    Step();

    const std::map<std::string, std::string> expected{
        {"test1_name", "a"},  {"test1_variant", "x"},  {"test2_name", "b"},  {"test2_variant", "not_in_test"},
        {"test3_name", "NA"}, {"test3_variant", "NA"}, {"test4_name", "NA"}, {"test4_variant", "NA"}};
    EXPECT_EQ(Fakes().analytics.userProperties, expected);
}

TEST_F(AnalyticsTest, FromTheFourthLaunchOnTheTokenIsStoredThreeSecondsAfterItCame) {
    SetUp(3);
    Step();
    EXPECT_FALSE(Fakes().pushMessaging.registersToken);

    // A second launch inside the same test: the assets are registered again before the manager is
    // asked for with the new count.
    Restart();
    RegisterAssets();
    SetUp(4);
    Step();
    EXPECT_TRUE(Fakes().pushMessaging.registersToken);
    Fakes().pushMessaging.TokenReceived.Raise("token");
    // 2.9 seconds is just short of the delay and 2.9 + 0.2 = 3.1 just past it, so the pair
    // brackets the three seconds. The document is filed under the token itself.
    Advance(2.9f);
    EXPECT_THAT(Fakes().documentStore.documents, IsEmpty());
    Advance(0.2f);
    const Engine::Json& fields = Fakes().documentStore.documents.at("tokens/token");
    EXPECT_EQ(fields["platform"].AsString(), "android");
    EXPECT_EQ(fields["bundleID"].AsString(), "com.pelmar.vorlin");
    EXPECT_EQ(fields["secondsFromGMT"].AsDouble(), 3600);
}

TEST_F(AnalyticsTest, OnlyThePlayerMayStaySignedIn) {
    SetUp(1);
    Step();
    Fakes().signIn.ChangeUser(PlayerProps::UID());
    EXPECT_EQ(Fakes().signIn.userId, PlayerProps::UID());

    // Empties the log so that the exact match below sees only the lines about the second user.
    log.TakeMessages();
    Fakes().signIn.ChangeUser("someone else");
    EXPECT_EQ(Fakes().signIn.userId, std::nullopt);
    EXPECT_THAT(log.TakeMessages(), ElementsAre("Signed in someone else", "Signed out someone else"));
}

}  // namespace
}  // namespace Pelmar::Vorlin
