#include "app/data/database/VorlinDB.hpp"
#include "app/game/screen/GameViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "engine/rendering/Screen.hpp"
#include "support/GemCollectionTest.hpp"
#include "ui/widgets/PelmarGauge.hpp"

namespace Pelmar::Testing {
namespace {

using Vorlin::SpecialGemCardState;

class GemCollectionJourney : public GemCollectionTest {
protected:
    GemCollectionJourney() { Launch(); }

    static void ExpectGauge(int level, SpecialGemCardState state, int value) {
        const auto& card = Card(level);
        EXPECT_EQ(card.Data().State, state) << "level " << level;
        EXPECT_EQ(card.Gauge().Value(), value) << "level " << level;
    }
};

TEST_F(GemCollectionJourney, WonGemsFillTheGaugeWhoseGiftGivesTheSpecialGemToPlayWith) {
    // The first level takes 10 gems; the other two wait in the tab's badge for the next visit.
    Win(MainGems(0, 12));
    auto& collection = OpenCollection();
    ExpectGauge(1, SpecialGemCardState::Unlockable, 10);
    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Locked);
    EXPECT_EQ(Gemdex().NewIds().size(), 2u);

    Tap(Card(1).GiftButton());
    Settle();
    auto& popup = Required(FindScreen<Vorlin::GemPopupViewController>());
    const std::string specialGem = Gemdex().Levels().front().gem;
    EXPECT_EQ(popup.GemId(), specialGem);
    EXPECT_TRUE(Vorlin::VorlinDB::IsUnlockedAsset(specialGem));

    TapPopupButton();
    auto& grid = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_EQ(grid.Mode(), Vorlin::CategoryGridViewController::MODE::FREE_CREATION);
    EXPECT_EQ(Vorlin::GameViewController::PrioritizedGemIDToUnlock(), specialGem);
    grid.Dismiss(true);
    WaitForFlights();

    // Back on the collection, the gift has become the gem, and the two gems left over fly into the next gauge.
    EXPECT_FALSE(collection.IsDismissed());
    ExpectGauge(2, SpecialGemCardState::Unlocking, 2);
    EXPECT_EQ(Card(1).Data().State, SpecialGemCardState::Visible);
    Tap(Card(1).PlayButton());
    Settle();
    TapPopupButton();
    EXPECT_EQ(WaitForScreen<Vorlin::CategoryGridViewController>().Mode(),
              Vorlin::CategoryGridViewController::MODE::FREE_CREATION);
}

TEST_F(GemCollectionJourney, GemsBeyondTheLastLevelLeaveTheComingSoonCardTeasing) {
    UseLevels(R"({"levels": [{"count": 10, "gem": "coeur-101", "vorlin": []}, {"count": 400, "gem": ""}]})");
    Win(MainGems(0, 10));
    OpenCollection();
    Win(MainGems(10, 15));
    OpenCollection();

    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Teasing);
    Tap(Card(2));
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    // Laid out again, the card still teases.
    Required(FindScreen<Vorlin::MyGemsViewController>()).TabBarOnRefreshController();
    Engine::Screen::Turn();
    Step(2);
    Settle();
    EXPECT_EQ(Card(2).Data().State, SpecialGemCardState::Teasing);
}

class GemCollectionOnATablet : public GemCollectionJourney {
protected:
    GemCollectionOnATablet() {
        Restart({.device = Engine::DeviceKind::Tablet, .scale = 1});
        WaitForStart();
    }
};

TEST_F(GemCollectionOnATablet, TurningTheTabletCountsTheNewGemsOnce) {
    Win(MainGems(0, 6));
    OpenCollection();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);

    Engine::Screen::Turn();
    Step(2);
    WaitForFlights();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);
}

TEST_F(GemCollectionOnATablet, TurningTheTabletDuringTheFlightsCountsEveryGemOnce) {
    Win(MainGems(0, 6));
    Required(FindScreen<Vorlin::VorlinTabBarViewController>()).MainView().Owner().SetActive(true);
    Step();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    // The carousel has centred the card, and the first gems are on their way.
    Advance(0.8f);
    Engine::Screen::Turn();
    Step(2);
    WaitForFlights();
    ExpectGauge(1, SpecialGemCardState::Unlocking, 6);
}

TEST_F(GemCollectionJourney, GemsBoundForACardStillOffTheScreenCountWithoutHoldingTheScreen) {
    UseLevels(R"({"levels": [{"count": 1, "gem": "coeur-101"}, {"count": 2, "gem": "emeraude-101"},
        {"count": 3, "gem": "poire-101"}, {"count": 4, "gem": "rectangle-101"}, {"count": 5, "gem": "coussin-101"},
        {"count": 6, "gem": "ovale-101"}, {"count": 400, "gem": ""}]})");
    Vorlin::VorlinDB::UnlockGems(MainGems(0, 5));
    Win(MainGems(5, 6));
    Required(FindScreen<Vorlin::VorlinTabBarViewController>()).MainView().Owner().SetActive(true);
    Step();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    // The carousel heads for the sixth card, and the player's finger stops it on the way.
    const Vec2 carousel = CenterOf(Get<Vorlin::MyGemsSpecialGemCollectionView>());
    Drag(carousel, carousel - Vec2{30, 0}, 0.1f);
    WaitForFlights();

    Get<Vorlin::MyGemsSpecialGemCollectionView>().AnimateTo({0, 5}, UI::UICollectionView::TargetPosition::Center, 0);
    Step();
    ExpectGauge(6, SpecialGemCardState::Unlockable, 1);
}

}  // namespace
}  // namespace Pelmar::Testing
