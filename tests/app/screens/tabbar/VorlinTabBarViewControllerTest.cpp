/*
 * Checks the tab bar: the count on the gems tab's badge, what a first and a second tap on a tab
 * do, and how notices about the save are shown, queued and put away. The tests launch the app
 * themselves, because some win gems and relaunch to see what the bar shows at the start. Counts
 * and notices are sent through the message bus and the save notices, and the results are read from
 * the badge, the haptics, the audio and the labels on screen.
 */
#include <string>

#include "app/data/messages/CollectedGemCountMessage.hpp"
#include "app/data/messages/SaveNotices.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "app/screens/tabbar/SaveNoticeView.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "support/GemCollectionTest.hpp"
#include "support/Hearing.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {
namespace {

class VorlinTabBarTest : public GemCollectionTest {
protected:
    static int GemsBadge() { return Tab(Vorlin::VorlinTabBarViewController::kGemsTab).GetBadge().Value(); }
    static bool GemsBadgeShows() { return Tab(Vorlin::VorlinTabBarViewController::kGemsTab).GetBadge().Displayed(); }

    // Counts the systems that are playing now, so a test can compare the number before and after a
    // notice.
    static int PlayingParticles() {
        return static_cast<int>(std::ranges::count_if(FindAll<Engine::ParticleSystem>(),
                                                      [](const auto* particles) { return particles->IsPlaying(); }));
    }

    /// From now until that text is no longer shown.
    float SecondsUntilGone(const std::string& text) {
        // Steps one frame at a time and gives the seconds that passed, or 0 if the text isn't
        // shown to begin with. It gives up at 30 seconds, so a notice that never leaves fails a
        // check instead of hanging the test; at 60 frames a second that is 1800 frames.
        int frames = 0;
        constexpr int kLongest = static_cast<int>(30 / kFrameSeconds);
        for (; FindLabel(text) && frames < kLongest; ++frames) Step();
        return static_cast<float>(frames) * kFrameSeconds;
    }
};

TEST_F(VorlinTabBarTest, TheGemsBadgeStartsWithTheQueueThenShowsEachCountAndClearsWhenTheTabOpens) {
    Launch();
    Win(MainGems(0, 3));
    // The gem of the day would cover the tabs.
    Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    // The three gems were won before the restart, so the badge must take its first value from the
    // stored queue and not from a message.
    Relaunch();
    EXPECT_EQ(GemsBadge(), 3);

    // The zero stands between two other counts to show that the badge hides and then comes back.
    for (const int count : {5, 0, 4}) {
        MessageBus::Send(Vorlin::CollectedGemCountMessage(count));
        EXPECT_EQ(GemsBadge(), count);
        EXPECT_EQ(GemsBadgeShows(), count != 0) << count;
    }

    // The visit takes all three queued gems into the first level, and leaves none for the badge.
    OpenCollection();
    EXPECT_EQ(GemsBadge(), 0);
    EXPECT_FALSE(GemsBadgeShows());
    // A count that arrives after the visit shows again: opening the tab clears the badge but does
    // not switch it off.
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
    // Makes sure the list really is scrolled; at 0 the later checks could not tell a kept position
    // from a reset one.
    ASSERT_GT(scrolled, 100);

    const int ticks = Fakes().haptics.ticks;
    // Leaves the gems tab and returns: two taps, two haptics, and the list is where it was.
    Tap(Tab(Vorlin::VorlinTabBarViewController::kLibraryTab));
    Settle();
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    Advance(1);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 2);
    EXPECT_NEAR(list.ContentLayoutRect().AnchoredPosition().y, scrolled, 0.5f);

    // The gems tab is already open, so this tap sends its list to the top, with a third haptic.
    Tap(Tab(Vorlin::VorlinTabBarViewController::kGemsTab));
    Advance(1);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 3);
    EXPECT_NEAR(list.ContentLayoutRect().AnchoredPosition().y, 0, 0.5f);
}

TEST_F(VorlinTabBarTest, TroubleWithTheSaveIsToldWithoutFanfareAndStaysAsLongAsItsTextTakesToRead) {
    Launch();
    ASSERT_TRUE(Engine::AudioOutput::Current().OpenLoopback());
    // Lets the sounds of the launch pass and drops their peak, so that any sound heard later comes
    // from the notices.
    Advance(1);
    TakePeakHeard();
    const int particles = PlayingParticles();

    // Whatever notice comes through the save's notices, known to a list of them or not.
    const std::string shortNotice = "The sounds could not be read.";
    const std::string longNotice =
        "This save comes from a newer version of the game.\nUpdate the game to go on painting: nothing of it is lost.";
    // Both are posted at once: the second has to wait until the first is gone.
    Vorlin::SaveNotices::Post(shortNotice);
    Vorlin::SaveNotices::Post(longNotice);
    ASSERT_TRUE(FindLabel(shortNotice));
    EXPECT_FALSE(FindLabel(longNotice)) << "one at a time";
    Advance(1);
    EXPECT_EQ(TakePeakHeard(), 0);
    EXPECT_EQ(PlayingParticles(), particles);

    // The second already spent above is added, since the text was on screen during it.
    const float shortSeconds = 1 + SecondsUntilGone(shortNotice);
    ASSERT_TRUE(FindLabel(longNotice));
    const float longSeconds = SecondsUntilGone(longNotice);
    EXPECT_GE(shortSeconds, 4);
    // If the short notice stays 5 seconds, the long one must stay at least 9, and at most 15.
    EXPECT_GE(longSeconds, shortSeconds + 4) << "three times as long to read";
    EXPECT_LE(longSeconds, 15);
    EXPECT_EQ(TakePeakHeard(), 0);
}

TEST_F(VorlinTabBarTest, ATapPutsANoticeAwayAndBesideItTheScreensStillTakeTouches) {
    using Vorlin::VorlinTabBarViewController;
    Launch();
    Win(MainGems(0, 1));
    OpenCollection();
    Vorlin::SaveNotices::Post(Vorlin::SaveNotices::kRepaired);
    Vorlin::SaveNotices::Post(Vorlin::SaveNotices::kCannotSave);
    const std::string repaired = Loc::Localized(Vorlin::SaveNotices::kRepaired);
    Advance(1);

    // The notice is up during this tap, which must still reach the tab under it and leave the
    // notice standing.
    Tap(Tab(VorlinTabBarViewController::kLibraryTab));
    Settle();
    EXPECT_EQ(Required(FindScreen<VorlinTabBarViewController>()).SelectedIndex(),
              VorlinTabBarViewController::kLibraryTab);
    ASSERT_TRUE(FindLabel(repaired)) << "still there to be read";

    // The tap on the notice itself puts it away within 0.6 seconds, well before its reading time
    // is over, and the second notice follows within another second.
    Tap(Get<Vorlin::SaveNoticeView>().Band());
    EXPECT_LE(SecondsUntilGone(repaired), 0.6f);
    EXPECT_TRUE(StepUntil([] { return FindLabel(Loc::Localized(Vorlin::SaveNotices::kCannotSave)); }, 1));
}

}  // namespace
}  // namespace Pelmar::Testing
