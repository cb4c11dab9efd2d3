#include "app/data/components/NewGemIcon.hpp"
#include "app/data/database/VorlinDB.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "engine/data/Random.hpp"
#include "support/AppTest.hpp"

namespace Pelmar::Testing {

class CollectedGemRecapPopupTest : public AppTest {
protected:
    CollectedGemRecapPopupTest() {
        Launch();
        Vorlin::VorlinDB::UnlockGems({"poire-001", "poire-002", "ovale-001"});
        if (auto* gemOfTheDay = FindScreen<Vorlin::GemPopupViewController>()) gemOfTheDay->Cancel();
        // The strip that the gems fly to shows once the player owns a gem.
        WaitForScreen<Vorlin::VorlinTabBarViewController>().MainView().Owner().SetActive(true);
        Settle();
    }

    /// Where the icons are half a second into their flights, when they leave at that millisecond of the clock.
    std::vector<Vec2> FlightsAt(int millisecond, std::uint32_t seed) {
        Fakes().clock.now = Engine::DateTime(2027, 3, 15, 10, 30).AddSeconds(millisecond / 1000.0);
        auto& recap = UI::UIViewController::Create<Vorlin::CollectedGemRecapPopupViewController>(3);
        WaitForScreen<Vorlin::LibraryViewController>().Present(recap, true);
        Settle();
        Engine::Random::Seed(seed);
        recap.Validate();
        Advance(0.5f);
        std::vector<Vec2> icons;
        for (const auto* icon : FindAll<Vorlin::NewGemIcon>()) icons.push_back(icon->GetTransform().Position());
        WaitUntil("the landings", [] { return FindAll<Vorlin::NewGemIcon>().empty(); });
        Settle();
        return icons;
    }
};

TEST_F(CollectedGemRecapPopupTest, TheGemsFlyAlongCurvesDrawnFromTheClock) {
    // The first landings give the tab's badge the count that it keeps, and so the point that later gems aim at.
    ASSERT_EQ(FlightsAt(250, 1).size(), 3u);
    const std::vector<Vec2> flights = FlightsAt(250, 2);
    EXPECT_EQ(FlightsAt(250, 3), flights);
    EXPECT_NE(FlightsAt(251, 3), flights);
}

}  // namespace Pelmar::Testing
