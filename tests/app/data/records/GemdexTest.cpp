/*
 * Checks the unlocking of gems and the collection built on it: the queue of new gems, the levels
 * they fill, the special cards and the lists by shape. Unlocking goes through the database, which
 * stores the gems and announces them on the message bus. The level manager keeps its queue in the
 * preferences and is built again from stored state by the fixture, as on a new launch. Tests check
 * the returned values, the messages and what survives such a reload.
 */
#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/analytics/GameTimeManager.hpp"
#include "app/data/gemdex/GemShapeListData.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/gemdex/GemdexSpecialData.hpp"
#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/messages/GemsUnlockedMessage.hpp"
#include "app/data/records/DataTest.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/storage/Preferences.hpp"
#include "gems/catalogue/GemDB.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace Preferences = Engine::Preferences;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GemdexTest : public DataTest {
protected:
    GemdexTest() {
        Engine::SceneObject::Create("Main").AddComponent<GameTimeManager>();
        AnalyticsManager::Instance();
        Step();
    }

    /// As at a launch.
    static GemdexLevelManager& Load() {
        // The levels end at 10, 25 and 45 gems, so their gauges hold 10, 15 and 20. The last has
        // no gem of its own.
        GemdexLevelManager gemdex(*Engine::Json::Parse(R"({"levels": [
            {"count": 10, "gem": "poire-101", "vorlin": ["fish"]}, {"count": 25, "gem": "coeur-101"}, {"count": 45}]})"));
        gemdex.Init();
        GemdexLevelManager::SetInstance(gemdex);
        return GemdexLevelManager::Instance();
    }

    /// Gems of the main pack, from the one at `first` to the one before `end`.
    static std::vector<std::string> MainGems(int first, int end) {
        const auto pack = Gems::PackExtensions::Gems(Gems::PACK::vorlin);
        std::vector<std::string> ids;
        // The pack is indexed without a check, so `end` must not pass its size.
        for (int index = first; index < end; ++index) ids.push_back(pack[index]->key);
        return ids;
    }
};

TEST_F(GemdexTest, UnlockingStoresAndAnnouncesOnlyTheNewGems) {
    std::vector<std::vector<std::string>> announced;
    MessageBus::Subscribe<GemsUnlockedMessage>([&](const auto& message) { announced.push_back(message.GemIDs); });
    VorlinDB::UnlockGem("b");
    SetNow({2027, 3, 16});
    // The result keeps the order of the call and leaves out "b", which was stored a day earlier.
    EXPECT_THAT(VorlinDB::UnlockGems({"c", "b", "a"}), ElementsAre("c", "a"));
    VorlinDB::UnlockGems({"a"});

    // The last call unlocked nothing new, yet it still sends a message, with an empty list.
    EXPECT_THAT(announced, ElementsAre(ElementsAre("b"), ElementsAre("c", "a"), IsEmpty()));
    EXPECT_THAT(VorlinDB::GetUnlockedGemIds(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(VorlinDB::GetUnlockedGems().front().date, "03/15/2027 10:30");
}

TEST_F(GemdexTest, ARefusedRowUndoesTheWholeUnlocking) {
    VorlinDB::UnlockDrawing("fish");
    // The id "fish" is already taken by the unlocked picture, so its row is refused. The gem "a"
    // before it in the same call must not stay behind.
    EXPECT_THROW(VorlinDB::UnlockGems({"a", "fish"}), Engine::DatabaseError);
    EXPECT_EQ(VorlinDB::GetUnlockedGemCount(), 0);
}

TEST_F(GemdexTest, NewGemsFillTheQueueTheRecapAndTheLevel) {
    GemdexLevelManager& gemdex = Load();
    VorlinDB::UnlockGem("poire-101");
    EXPECT_EQ(gemdex.UnlockedGems(MainGems(0, 6), false), 6);
    // Gems 4 and 5 are already queued, so three of the five are new and the total is 9. A call
    // with nothing new gives 0.
    EXPECT_EQ(gemdex.UnlockedGems(MainGems(4, 9), true), 9);
    EXPECT_EQ(gemdex.UnlockedGems(MainGems(0, 9), true), 0);
    // Just the three new gems of the call made with true wait for the recap, not the six from
    // before.
    EXPECT_EQ(gemdex.gemCountWaitingForRecap, 3);
    EXPECT_EQ(gemdex.CurrentLevel().level, 1);
    EXPECT_FALSE(Preferences::HasKey("NEW_LEVEL"));
    EXPECT_THAT(Fakes().analytics.EventNames(), ElementsAre("new_gem_collected", "new_gem_collected"));

    // The tenth gem completes the first level: the next one starts at 10, and the preferences
    // remember that it is new.
    gemdex.UnlockedGems(MainGems(9, 10), false);
    EXPECT_EQ(gemdex.CurrentLevel().start, 10);
    EXPECT_EQ(Preferences::GetString("NEW_LEVEL"), "NEW_LEVEL");

    // The queue and the level survive a reload, but the count for the recap starts again at 0.
    EXPECT_EQ(Load().NewIds(), MainGems(0, 10));
    EXPECT_EQ(Load().CurrentLevel().level, 2);
    EXPECT_EQ(Load().gemCountWaitingForRecap, 0);
}

TEST_F(GemdexTest, AVisitTakesOnlyTheGemsThatFitIntoOneGauge) {
    VorlinDB::UnlockGems(MainGems(0, 8));
    GemdexLevelManager& gemdex = Load();
    // With 8 gems stored, 42 more are queued, far more than one gauge can take.
    gemdex.UnlockedGems(MainGems(8, 50), true);
    std::vector<int> badges;
    MessageBus::Subscribe<CollectedGemCountMessage>(
        [&](const auto& sent) { badges.push_back(sent.collectedGemCount); });

    // The visits take 2, 15 and 20 gems, up to 10, 25 and 45. Past the last level the remaining 5
    // go at once.
    EXPECT_EQ(gemdex.DequeueNewIdsToNextLevel(), MainGems(8, 10));
    EXPECT_EQ(gemdex.DequeueNewIdsToNextLevel(), MainGems(10, 25));
    EXPECT_EQ(gemdex.DequeueNewIdsToNextLevel(), MainGems(25, 45));
    EXPECT_EQ(gemdex.DequeueNewIdsToNextLevel(), MainGems(45, 50));
    EXPECT_THAT(badges, ElementsAre(40, 25, 5, 0));
    // An emptied queue removes its key instead of storing an empty text.
    EXPECT_FALSE(Preferences::HasKey("NEW_GEMS_KEY"));
}

TEST_F(GemdexTest, AQueuedGemThatTheCatalogueLacksIsAbsent) {
    Preferences::SetString("NEW_GEMS_KEY", "poire-001,,poire-999,coeur-002");
    EXPECT_THAT(Load().NewIds(), ElementsAre("poire-001", "coeur-002"));
}

TEST_F(GemdexTest, ACardFollowsItsGauge) {
    using enum SpecialGemCardState;
    const GemdexLevel level = *Load().GetLevelByGem("coeur-101");
    // The level runs from 10 to 25, so the gauge is the total less 10: 9 gives -1 and 24 gives 14.
    // It stops at 15 even for a total of 30.
    for (const auto& [total, gauge, state] :
         {std::tuple(9, -1, Locked), {10, 0, Unlocking}, {24, 14, Unlocking}, {30, 15, Unlockable}}) {
        const GemdexSpecialData card(level, total, false);
        EXPECT_EQ(card.GaugeCount, gauge) << total;
        EXPECT_EQ(card.State, state) << total;
    }
    VorlinDB::UnlockGem("coeur-101");
    EXPECT_EQ(GemdexSpecialData(level, 25, false).State, Visible);
    // With the last argument true the card stays locked, though its gem is unlocked and its gauge
    // full.
    EXPECT_EQ(GemdexSpecialData(level, 25, true).State, Locked);
    EXPECT_EQ(GemdexSpecialData::CreateComingSoonCard().LevelId, 3);
}

TEST_F(GemdexTest, AShapeListsNewGemsThenTheLatestThenTheLocked) {
    const Gems::GemInfos& gem = Gems::GemDB::GetGemInfos("poire-001");
    const GemShapeListData shape("poire", {{gem, 1, false, false, ""},
                                           {gem, 2, true, false, "no date"},
                                           {gem, 3, true, false, "12/31/2026 10:00"},
                                           {gem, 4, true, false, "01/02/2027 10:00"},
                                           {gem, 5, true, true, "01/01/2020 10:00"}});
    std::vector<int> order;
    for (const GemItemData& item : shape.GemItemDatas()) order.push_back(item.index);
    // The new gem leads despite its date of 2020. Then dates are compared as dates, since as text
    // "12/31/2026" would beat "01/02/2027". The two without a readable date come last, in the
    // order given.
    EXPECT_THAT(order, ElementsAre(5, 4, 3, 1, 2));
    EXPECT_EQ(shape.UnlockedCount(), 4);
    EXPECT_EQ(shape.NewUnlockedCount(), 1);
}

}  // namespace
}  // namespace Pelmar::Vorlin
