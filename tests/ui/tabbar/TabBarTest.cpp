/*
 * Checks a tab bar with three tabs through taps, the journal and the sorting orders. The fixture
 * adds the tabs, selects the first, and only then looks up the bar's items and empties the
 * journal, so each test starts with tab 0 on and no entries.
 */
#include <vector>

#include "ui/screens/ScreenTest.hpp"
#include "ui/tabbar/TabBarView.hpp"
#include "ui/tabbar/TabBarViewController.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::UI {
namespace {

class TabBarTest : public ScreenTest {
protected:
    struct GameTabBar : TabBarViewController {};

    TabBarTest() {
        for (const char* name : {"a", "b", "c"}) bar.AddController(*tabs.emplace_back(&NewScreen(name)));
        bar.SetSelectedIndex(0);
        items = bar.MainView().Owner().FindAllInChildren<TabBarItem>();
        TakeJournal();
    }

    void TapTab(int index) { Tap(items[index]->GetLayoutRect().WorldBounds().Center()); }
    bool StripShows() { return bar.MainView().Owner().ActiveSelf(); }

    TabBarViewController& bar = UIViewController::Create<GameTabBar>();
    std::vector<Handle<JournalScreen>> tabs;
    std::vector<TabBarItem*> items;
};

TEST_F(TabBarTest, ATapSwitchesTabsAndASecondOneOnlyTellsTheTab) {
    bar.SetBadgeOn(1, 4);
    bar.SetBadgeOn(2, 12);
    // With three tabs there is no index 3; the call must pass without effect.
    bar.SetBadgeOn(3, 1);
    TapTab(1);
    // Both tabs that were not chosen hear that they are gone, even c, which was not showing.
    EXPECT_EQ(TakeJournal(), "b.tapped a.gone b.will b.did c.gone ");
    EXPECT_EQ(bar.ActiveController(), tabs[1].Get());
    EXPECT_TRUE(tabs[1]->IsOn() && !tabs[0]->IsOn());
    EXPECT_TRUE(items[1]->IsSelected() && !items[0]->IsSelected());
    EXPECT_FALSE(items[1]->GetBadge().Displayed());
    EXPECT_TRUE(items[2]->GetBadge().Displayed());

    TapTab(1);
    bar.SetSelectedIndex(1);
    EXPECT_EQ(TakeJournal(), "b.tapped ");
}

TEST_F(TabBarTest, TheStripLiesOverItsTabsAndUnderWhatTheyPresent) {
    EXPECT_EQ(tabs[0]->MainView().GetSortingOrder(), 100);
    EXPECT_EQ(tabs[2]->MainView().GetSortingOrder(), 300);
    EXPECT_EQ(bar.MainView().GetSortingOrder(), 400);
    // The page goes above the strip, to 500, and not just 100 over the tab that presents it.
    EXPECT_EQ(Over(*tabs[0], "page").MainView().GetSortingOrder(), 500);
}

TEST_F(TabBarTest, TheStripComesBackOnlyWhenATabIsUncovered) {
    JournalScreen& page = Over(*tabs[0], "page");
    EXPECT_FALSE(StripShows());
    // Closing the popup uncovers the page, which is not a tab, so the strip stays hidden.
    Over(page, "popup").Dismiss(false);
    EXPECT_FALSE(StripShows());
    Over(page, "popup");
    tabs[0]->Dismiss(true);
    EXPECT_TRUE(StripShows());
}

TEST_F(TabBarTest, APresentedTabBarShowsAtOnceAndTakesItsTabsWithIt) {
    NewRoot().Present(bar, true, Note("shown"));
    // Though an animation was asked for, the completion has run by the time Present returns, and
    // no tab hears a hook.
    EXPECT_EQ(TakeJournal(), "shown ");
    EXPECT_TRUE(StripShows());

    const Handle<JournalScreen> page = &Over(*tabs[0], "page");
    bar.Dismiss(false);
    Step();
    EXPECT_THAT(tabs, testing::Each(nullptr));
    EXPECT_FALSE(page);
}

}  // namespace
}  // namespace Pelmar::UI
