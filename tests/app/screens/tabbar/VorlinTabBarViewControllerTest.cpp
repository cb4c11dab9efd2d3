#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "core/messaging/MessageBus.hpp"
#include "support/GemCollectionTest.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {
namespace {

class VorlinTabBarTest : public GemCollectionTest {
protected:
    static int GemsBadge() { return Tab(Vorlin::VorlinTabBarViewController::kGemsTab).GetBadge().Value(); }
    static bool GemsBadgeShows() { return Tab(Vorlin::VorlinTabBarViewController::kGemsTab).GetBadge().Displayed(); }
};

TEST_F(VorlinTabBarTest, TheGemsBadgeStartsWithTheQueueThenShowsEachCountAndClearsWhenTheTabOpens) {
    Launch();
    Win(MainGems(0, 3));
    // The gem of the day would cover the tabs.
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    Relaunch();
    EXPECT_EQ(GemsBadge(), 3);

    for (const int count : {5, 0, 4}) {
        MessageBus::Send(Vorlin::CollectedGemCountMessage(count));
        EXPECT_EQ(GemsBadge(), count);
        EXPECT_EQ(GemsBadgeShows(), count != 0) << count;
    }

    // The visit takes all three queued gems into the first level, and leaves none for the badge.
    OpenCollection();
    EXPECT_EQ(GemsBadge(), 0);
    EXPECT_FALSE(GemsBadgeShows());
    MessageBus::Send(Vorlin::CollectedGemCountMessage(2));
    EXPECT_EQ(GemsBadge(), 2);
}

TEST_F(VorlinTabBarTest, EveryTapOnATabGivesAHapticAndOnlyASecondTapBringsItsScreenBackToTheTop) {
    Launch();
    Win(MainGems(0, 3));
    OpenCollection();
    auto& list = Get<Vorlin::MyGemsCollectionView>();
    list.AnimateTo({4, 0}, UI::UICollectionView::TargetPosition::Front, 0);
    const float scrolled = list.ContentLayoutRect().AnchoredPosition().y;
    ASSERT_GT(scrolled, 100);

    const int ticks = Fakes().haptics.ticks;
    Tap(Tab(Vorlin::VorlinTabBarViewController::kLibraryTab));
    Settle();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    Advance(1);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 2);
    EXPECT_NEAR(list.ContentLayoutRect().AnchoredPosition().y, scrolled, 0.5f);

    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    Advance(1);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 3);
    EXPECT_NEAR(list.ContentLayoutRect().AnchoredPosition().y, 0, 0.5f);
}

}  // namespace
}  // namespace Pelmar::Testing
