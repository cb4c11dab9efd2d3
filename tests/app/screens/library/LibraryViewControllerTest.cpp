/*
 * Drives the running app's library and reads back what its list, banners, tabs and popups show.
 * Each section of the list is a row with a title at item 0 and a strip of pictures at item 1, and
 * the last section holds the total. The helpers scroll a section into view before they read it, so
 * reading also moves the list. Tests change the database or the gem state directly, then use
 * `CoverAndUncover` or `Relaunch` to make the library appear again, which is when it takes up the
 * change and offers its popups.
 */
#include <string>
#include <vector>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/gemdex/GemdexLevelManager.hpp"
#include "app/data/messages/CreationDidChangeMessage.hpp"
#include "app/data/records/ByNumbers.hpp"
#include "app/data/records/Creation.hpp"
#include "app/data/records/Drawing.hpp"
#include "app/game/gemcard/GemPopupViewController.hpp"
#include "app/game/recap/CollectedGemRecapPopupViewController.hpp"
#include "app/screens/banners/Banner.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/LibraryBannerView.hpp"
#include "app/screens/birthdate/BirthdateSelectorViewController.hpp"
#include "app/screens/grid/CategoryGridViewController.hpp"
#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionTotalViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryHeaderView.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "app/screens/tabbar/VorlinTabBarViewController.hpp"
#include "app/screens/variants/MultipleVorlinSelectionViewController.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/culture/Clock.hpp"
#include "engine/rendering/Screen.hpp"
#include "gems/catalogue/GemDB.hpp"
#include "support/AppTest.hpp"
#include "support/PictureCells.hpp"
#include "support/TestContent.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"
#include "ui/tabbar/TabBarItem.hpp"
#include "ui/widgets/Badge.hpp"

namespace Pelmar::Testing {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The real app on its library, read and touched as the player sees it.
class LibraryTest : public AppTest {
protected:
    static Vorlin::LibraryViewController& Library() { return WaitFor<Vorlin::LibraryViewController>(); }
    static Vorlin::LibraryCollectionView& List() { return Get<Vorlin::LibraryCollectionView>(); }
    static int SectionCount() { return List().dataSource->NumberOfSections(List()); }

    /// Scrolls there at once, so that its cells are in view.
    static void ShowSection(int section,
                            UI::UICollectionView::TargetPosition target = UI::UICollectionView::TargetPosition::Front) {
        List().AnimateTo({section, 0}, target, 0);
    }

    // Brings the section to the front first, because `VisibleCellAt` finds cells in view. A
    // missing cell and one of another class both end in the exception. Cells serve other rows
    // after scrolling, so read the result before showing another section.
    template <class Cell>
    static Cell& CellAt(UI::IndexPath indexPath) {
        ShowSection(indexPath.section);
        auto* cell = dynamic_cast<Cell*>(List().VisibleCellAt(indexPath));
        if (!cell) throw std::runtime_error("There is no such cell at section " + std::to_string(indexPath.section));
        return *cell;
    }

    /// The category of each row, top to bottom.
    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        // Stops one short of the end to leave out the total: with 4 sections it reads 0, 1 and 2.
        for (int section = 0; section + 1 < SectionCount(); ++section) {
            rows.push_back(CellAt<Vorlin::LibraryCollectionTitleViewCell>({section, 0}).Category());
        }
        // The loop has scrolled down the list, so it is put back at its top for the caller.
        ShowSection(0);
        return rows;
    }

    /// The texts of the labels of a cell that show, such as {"Flowers", "0 / 30"}.
    static std::vector<std::string> TextsOf(const Engine::Component& cell) {
        std::vector<std::string> texts;
        for (const Engine::Label* label : cell.Owner().FindAllInChildren<Engine::Label>()) {
            // Inactive or disabled labels are left out, so the result holds what the player can
            // read.
            if (label->Owner().ActiveInHierarchy() && label->Enabled()) texts.push_back(label->Text());
        }
        return texts;
    }

    static std::vector<std::string> TitleOf(int section) {
        return TextsOf(CellAt<Vorlin::LibraryCollectionTitleViewCell>({section, 0}));
    }

    static std::vector<std::string> Total() {
        return TextsOf(CellAt<Vorlin::LibraryCollectionTotalViewCell>({SectionCount() - 1, 0}));
    }

    static Vorlin::LibraryVorlinCollectionView& StripOf(int section) {
        auto& row = CellAt<Vorlin::LibraryCollectionCategoryViewCell>({section, 1});
        return *row.Owner().FindInChildren<Vorlin::LibraryVorlinCollectionView>();
    }

    /// The class of each page of the carousel.
    static std::vector<std::string> Banners() {
        std::vector<std::string> pages;
        auto& carousel = Get<Vorlin::BannerCollectionView>();
        // The pages are counted by the data source and shown one by one, since a page has a cell
        // to name while it is in view. A page without one is listed as "none".
        for (int item = 0; item < carousel.dataSource->NumberOfItemsInSection(carousel, 0); ++item) {
            carousel.AnimateTo({0, item}, UI::UICollectionView::TargetPosition::Front, 0);
            const UI::UICollectionViewCell* page = carousel.VisibleCellAt({0, item});
            pages.push_back(page ? Engine::NameOf(typeid(*page)).shortName : "none");
        }
        carousel.AnimateTo({0, 0}, UI::UICollectionView::TargetPosition::Front, 0);
        return pages;
    }

    static Vorlin::VorlinTabBarViewController& TabBar() { return WaitFor<Vorlin::VorlinTabBarViewController>(); }
    static UI::TabBarItem& Tab(int index) {
        for (UI::TabBarItem* item : FindAll<UI::TabBarItem>()) {
            if (item->Index() == index) return *item;
        }
        throw std::runtime_error("There is no tab " + std::to_string(index));
    }

    // Looks once and throws when the screen is missing. Settle the app first if the screen is
    // still on its way.
    template <class Screen>
    static Screen& WaitFor() {
        Screen* screen = FindScreen<Screen>();
        if (!screen) throw std::runtime_error("There is no " + Engine::NameOf<Screen>().shortName);
        return *screen;
    }

    /// Covers the library with a blank screen and uncovers it, as any popup does.
    void CoverAndUncover() {
        auto& cover = UI::UIViewController::Create<UI::UIViewController>();
        Library().Present(cover, false);
        Settle();
        cover.Dismiss(false);
        Settle();
    }

    // Finishes the first model of the picture without playing it. Every slot gets the same entry
    // and the number of slots is saved as the progress, so a model of 40 slots is saved with 40
    // entries and 40. The message then tells the running screens, which saving from here is not
    // relied on to do.
    static Vorlin::CreationPtr CompletedCreationOf(const std::string& picture) {
        const Vorlin::CreationPtr creation =
            Vorlin::Creation::GetOrCreate(*Vorlin::Drawing::Get(picture)->GetFirstByNumbers());
        const auto slots = static_cast<int>(creation->GetDrawingModel()->slots.size());
        creation->Save(std::vector<std::string>(slots, "0,poire-001"), slots);
        MessageBus::Send(Vorlin::CreationDidChangeMessage(creation));
        return creation;
    }

    // Owning a gem brings the tab strip and the birthstone banner, but would also make the gem of
    // the day due. Recording today's offer keeps that popup from covering the library.
    static void UnlockFirstGem() {
        Vorlin::VorlinDB::UnlockGems({"poire-001"});
        // Today's gem has been offered already.
        Vorlin::PlayerProps::SetLastDailyGemUnlockingDate(Engine::Clock::Today());
    }
};

TEST_F(LibraryTest, ListsTheNewestPicturesFirstThenEachCategoryAndLeavesTheBannersToTheCarousel) {
    Launch();
    TestContent::Database().RunInTransaction([] {
        TestContent::Clear();
        // One object serves all the turns, so each field that differs must be set every time, or
        // the banner's values would carry over to the next category.
        Vorlin::VorlinCategory category;
        // The first entry names `std::tuple`, which fixes the type that the other braces are
        // converted to.
        for (const auto& [id, order, banner] : {std::tuple{"aurora", 0, true},
                                                {"new", 1, false},
                                                {"birds", 2, false},
                                                {"empty", 3, false},
                                                {"gemdex", 4, false},
                                                {"cats", 5, false}}) {
            category.id = id;
            category.catOrder = order;
            category.banner = banner;
            category.hexColor = "336699";
            category.numToUnlock = banner ? 3 : 0;
            category.startEndDate = banner ? "2020-01-01 00:00->2199-12-31 23:59" : "";
            TestContent::AddCategory(category);
        }
        // The pictures dated 2099 are not released yet. "empty" has no other picture and so gets
        // no row, while "cats" keeps the one from 2021.
        for (const auto& [id, categoryId, released] : {std::tuple{"aurora_1", "aurora", "2020-01-01 00:00"},
                                                       {"birds_1", "birds", "2021-05-01 00:00"},
                                                       {"birds_2", "birds", "2021-06-01 00:00"},
                                                       {"cats_1", "cats", "2021-07-01 00:00"},
                                                       {"cats_2", "cats", "2099-01-01 00:00"},
                                                       {"empty_1", "empty", "2099-01-01 00:00"},
                                                       {"gemdex_1", "gemdex", "2021-08-01 00:00"}}) {
            TestContent::AddDrawing(id, categoryId, released);
            TestContent::AddColorModel(std::string(id) + "_a", id);
        }
    });
    TestContent::Keep();
    Relaunch();

    EXPECT_THAT(Rows(), ElementsAre("new", "birds", "cats"));
    EXPECT_THAT(Banners(), ElementsAre("BannerCategoryViewCell"));
    // Newest first; the banner's and the unreleased pictures are in no row. The gem index has no row of its own,
    // but its newest picture is news like any other.
    const auto& newest = StripOf(0);
    // Four pictures are left, by date: gemdex_1 of August, cats_1 of July, birds_2 of June and
    // birds_1 of May.
    EXPECT_EQ(newest.dataSource->NumberOfItemsInSection(StripOf(0), 0), 4);
    EXPECT_EQ(newest.GetDrawing({0, 0}), "gemdex_1");
    EXPECT_EQ(PictureCells::Mark(PictureCells::At(StripOf(0), 0)), "New");
    EXPECT_EQ(newest.GetDrawing({0, 1}), "cats_1");
    EXPECT_EQ(PictureCells::Mark(PictureCells::At(StripOf(1), 0)), "New");
    EXPECT_THAT(TitleOf(1), ElementsAre("birds", "0 / 2"));
    // Three, not four: the two birds and one cat count, and the picture of the gem index does not.
    EXPECT_THAT(Total(), ElementsAre("All pictures", "0 / 3"));

    UnlockFirstGem();
    EXPECT_THAT(Banners(), ElementsAre("BannerCategoryViewCell", "BannerBirthStoneViewCell"));
}

TEST_F(LibraryTest, ARowCountsAFinishedPictureAtOnceAndSoDoesTheTotal) {
    Launch();
    const std::vector<std::string> before = Total();
    EXPECT_THAT(TitleOf(2), ElementsAre("Flowers", "0 / 30"));

    CompletedCreationOf(StripOf(2).GetDrawing({0, 0}));
    CoverAndUncover();
    EXPECT_THAT(TitleOf(2), ElementsAre("Flowers", "1 / 30"));
    const std::string total = Total().at(1);
    // The text reads like "0 / 3". `std::stoi` stops at the space and gives the finished count,
    // and the part from the slash on must stay the same.
    EXPECT_EQ(std::stoi(total), std::stoi(before.at(1)) + 1);
    EXPECT_EQ(total.substr(total.find('/')), before.at(1).substr(before.at(1).find('/')));
}

TEST_F(LibraryTest, TheListEndsAboveTheTabStripOnceTheFirstGemShowsIt) {
    Launch();
    EXPECT_FALSE(TabBar().MainView().Owner().ActiveSelf());
    UnlockFirstGem();
    CoverAndUncover();
    // Without the strip on screen the comparison below would say nothing, so the test stops here
    // if it is hidden.
    ASSERT_TRUE(TabBar().MainView().Owner().ActiveSelf());

    ShowSection(SectionCount() - 1, UI::UICollectionView::TargetPosition::End);
    const Rect total = List().VisibleCellAt({SectionCount() - 1, 0})->GetLayoutRect().WorldBounds();
    // World y grows upwards: the lower edge of the total must be at or above the upper edge of
    // each of the three tabs.
    for (int tab = 0; tab < 3; ++tab) EXPECT_GE(total.y, Tab(tab).GetLayoutRect().WorldBounds().Max().y) << tab;
}

TEST_F(LibraryTest, TheHeaderAndTheCarouselRiseWithTheListAndStayWhenItIsPulledDownPastItsTop) {
    Launch();
    const auto heightOf = [](const Engine::Component& view) { return view.GetLayoutRect().AnchoredPosition().y; };
    const Engine::Component* followers[] = {&Get<Vorlin::LibraryHeaderView>(), &Get<Vorlin::LibraryBannerView>()};
    std::vector<float> atRest;
    for (const Engine::Component* view : followers) atRest.push_back(heightOf(*view));

    ShowSection(3);
    // The header and banners are read after a step, which lets them follow the new scroll
    // position.
    Step();
    const float scrolled = List().ContentLayoutRect().AnchoredPosition().y;
    // A real distance is needed, or views that never move would pass as well.
    ASSERT_GT(scrolled, 100);
    for (int view = 0; view < 2; ++view) EXPECT_NEAR(heightOf(*followers[view]), atRest[view] + scrolled, 0.5f);

    ShowSection(0);
    Step();
    const Vec2 middle = CenterOf(List());
    TouchDown(middle);
    // Ten moves of 20 points, each with its own step, drag the finger 200 points down while the
    // list is already at its top.
    for (int step = 1; step <= 10; ++step) {
        TouchMove(middle - Vec2{0, 20.f * step});
        Step();
    }
    // A negative offset shows that the list was pulled past its top. The header and banners must
    // then be at their resting heights, not below them.
    ASSERT_LT(List().ContentLayoutRect().AnchoredPosition().y, -20);
    for (int view = 0; view < 2; ++view) EXPECT_NEAR(heightOf(*followers[view]), atRest[view], 0.5f);
    TouchUp(middle - Vec2{0, 200});
}

TEST_F(LibraryTest, ACreationWhosePictureOrColourModelIsGoneIsPassedOverWithAWarning) {
    Launch();
    const std::string flower = StripOf(2).GetDrawing({0, 0});
    const std::vector<std::string> before = Total();
    // The first creation names a picture that does not exist, the second a real flower but a
    // colour model that does not exist. `c_str` gives both pairs the same type, and `flower`
    // outlives the loop.
    for (const auto& [id, picture] : {std::pair{"gone_a", "gone"}, {"flower_gone_a", flower.c_str()}}) {
        Vorlin::Creation orphan(id, picture, Vorlin::CreationStatus::COMPLETED, "flowers");
        Vorlin::VorlinDB::InsertCreation(orphan);
    }
    Relaunch();
    EXPECT_THAT(log.TakeWarnings(), ::testing::Contains(::testing::HasSubstr("gone")));

    EXPECT_THAT(TitleOf(2), ElementsAre("Flowers", "0 / 30"));
    EXPECT_EQ(Total(), before);
    // The orphan does not count as work on the flower, which keeps its mark and can still be
    // opened.
    EXPECT_EQ(PictureCells::Mark(PictureCells::At(StripOf(2), 0)), "New");
    Tap(PictureCells::At(StripOf(2), 0));
    EXPECT_TRUE(WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>().IsViewLoaded());
}

TEST_F(LibraryTest, APictureOpensItsVariantsAndARowTitleItsCategoryExceptForTheNewestPictures) {
    Launch();
    const int ticks = Fakes().haptics.ticks;
    Tap(CellAt<Vorlin::LibraryCollectionTitleViewCell>({0, 0}));
    Settle();
    // The tick proves that the tap reached the title, so the missing grid is the title's choice
    // and not a missed touch.
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 1);
    EXPECT_FALSE(FindScreen<Vorlin::CategoryGridViewController>());

    Tap(PictureCells::At(StripOf(1), 1));
    auto& variants = WaitForScreen<Vorlin::MultipleVorlinSelectionViewController>();
    EXPECT_FALSE(FindScreen<Vorlin::CategoryGridViewController>());
    // The variants must go before the next tap, which is meant for the title underneath.
    variants.Dismiss(false);
    Settle();

    Tap(CellAt<Vorlin::LibraryCollectionTitleViewCell>({1, 0}));
    EXPECT_TRUE(WaitForScreen<Vorlin::CategoryGridViewController>().IsViewLoaded());
    EXPECT_FALSE(FindScreen<Vorlin::MultipleVorlinSelectionViewController>());
}

TEST_F(LibraryTest, AStripKeepsItsPlaceWhileItsCellServesOtherRows) {
    Launch();
    StripOf(2).AnimateTo({0, 8}, UI::UICollectionView::TargetPosition::Front, 0);
    const float place = StripOf(2).ScrollRect().HorizontalNormalizedPosition();
    // The strip must have moved visibly, or a strip that was reset to 0 could not be told from one
    // that kept its place.
    ASSERT_GT(place, 0.2f);

    // The trip to the end and back takes row 2 out of view, so its cell can be given to other
    // rows.
    ShowSection(SectionCount() - 1);
    ShowSection(0);
    ShowSection(2);
    EXPECT_NEAR(StripOf(2).ScrollRect().HorizontalNormalizedPosition(), place, 0.01f);
    // The neighbouring row is still at its start: the place belongs to the row and does not travel
    // with a reused cell.
    EXPECT_NEAR(StripOf(3).ScrollRect().HorizontalNormalizedPosition(), 0, 0.01f);
}

TEST_F(LibraryTest, TappingTheSelectedLibraryTabScrollsBackToTheTop) {
    Launch();
    // The tab strip is hidden until a gem is owned, and the library has to appear again to show
    // it.
    UnlockFirstGem();
    CoverAndUncover();
    ShowSection(5);
    ASSERT_GT(List().ContentLayoutRect().AnchoredPosition().y, 100);
    Tap(Tab(0));
    // The way back is animated, so time has to pass before the offset is read.
    Advance(1);
    EXPECT_NEAR(List().ContentLayoutRect().AnchoredPosition().y, 0, 0.5f);
}

TEST_F(LibraryTest, ATurnedTabletLaysTheListOutAgainWhereItWas) {
    Launch();
    Restart({.device = Engine::DeviceKind::Tablet,
             .orientation = Engine::ScreenOrientation::Portrait,
             .scale = 1,
             .safeAreaInsets = {}});
    WaitForStart();
    ShowSection(3);
    Step();
    const float scrolled = List().ContentLayoutRect().AnchoredPosition().y;

    Engine::Screen::Turn();
    Step(2);
    const float width = Engine::Screen::SizeInPoints().x;
    // Confirms that the screen is now wider than high before the row is compared with the new
    // width.
    ASSERT_GT(width, Engine::Screen::SizeInPoints().y);
    EXPECT_FLOAT_EQ(CellAt<Vorlin::LibraryCollectionTitleViewCell>({3, 0}).GetLayoutRect().Width(), width);
    EXPECT_FLOAT_EQ(List().ContentLayoutRect().AnchoredPosition().y, scrolled);
    // The header has gone up with the rows above.
    EXPECT_GT(CenterOf(Get<Vorlin::LibraryHeaderView>()).y, Engine::Screen::SizeInPoints().y / 2);
}

TEST_F(LibraryTest, AnAppearanceShowsTheRecapFirstAndThenTheGemOfTheDayOnceADay) {
    Launch();
    Vorlin::VorlinDB::UnlockGems({"poire-001"});
    Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap = 2;
    // Both popups are due at this appearance. The recap must be answered before the gem of the day
    // is looked for.
    CoverAndUncover();
    WaitForScreen<Vorlin::CollectedGemRecapPopupViewController>().Validate();
    Settle();
    EXPECT_EQ(Vorlin::GemdexLevelManager::Instance().gemCountWaitingForRecap, 0);

    auto& gem = WaitForScreen<Vorlin::GemPopupViewController>();
    // Copied while the popup is there, because the id is still needed after it has closed.
    const std::string gemId = gem.GemId();
    EXPECT_NE(gemId, "poire-001");
    EXPECT_TRUE(Gems::GemDB::GetGemInfos(gemId).InPack(Gems::PACK::vorlin));
    gem.Cancel();
    Settle();
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    // Refusing leaves the gem locked, yet the offer counts as made: neither a new appearance nor a
    // relaunch on the same day repeats it.
    EXPECT_FALSE(Vorlin::VorlinDB::IsUnlockedAsset(gemId));

    CoverAndUncover();
    Relaunch();
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());

    // Moving the fake clock on by a day makes the next offer due.
    Fakes().clock.now = Fakes().clock.now.AddDays(1);
    Relaunch();
    EXPECT_TRUE(WaitForScreen<Vorlin::GemPopupViewController>().IsViewLoaded());
}

TEST_F(LibraryTest, TakingTheGemOfTheDayUnlocksItAndCountsItOnTheGemsTab) {
    Launch();
    Vorlin::VorlinDB::UnlockGems({"poire-001"});
    // No offer was recorded for today here, unlike in `UnlockFirstGem`, so this appearance brings
    // the popup.
    CoverAndUncover();
    auto& gem = WaitForScreen<Vorlin::GemPopupViewController>();
    const std::string gemId = gem.GemId();
    gem.Validate();
    Settle();

    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    EXPECT_TRUE(Vorlin::VorlinDB::IsUnlockedAsset(gemId));
    EXPECT_GT(Tab(1).GetBadge().Value(), 0);
}

TEST_F(LibraryTest, ACategoryBannerOpensItsGridAndTheBirthstoneOneTheGemsOfTheChosenDay) {
    Launch();
    Tap(Get<Vorlin::BannerCollectionView>());
    EXPECT_TRUE(WaitForScreen<Vorlin::CategoryGridViewController>().IsViewLoaded());
    const auto& events = Fakes().analytics.events;
    const auto click = std::ranges::find(events, "click_banner", &FakeAnalytics::LoggedEvent::name);
    // The event must exist before its parameters are read through the iterator.
    ASSERT_NE(click, events.end());
    EXPECT_EQ(click->parameters.at(0).name, "clicked_banner_id");
    EXPECT_EQ(std::get<std::string>(click->parameters.at(0).value), "skies");
    FindScreen<Vorlin::CategoryGridViewController>()->Dismiss(false);
    Settle();

    UnlockFirstGem();
    // A swipe of 300 points to the left turns from the category banner to the birthstone one,
    // which the unlocked gem has added. The second after it lets the page come to rest.
    Fling(CenterOf(Get<Vorlin::BannerCollectionView>()) + Vec2{150, 0},
          CenterOf(Get<Vorlin::BannerCollectionView>()) - Vec2{150, 0});
    Advance(1);
    Tap(Get<Vorlin::BannerCollectionView>());
    auto& picker = WaitForScreen<Vorlin::BirthdateSelectorViewController>();
    // The day comes first, then the month: 2 and 4 give the "April 2" looked for below.
    ASSERT_TRUE(picker.TryComputeBirthdateGemInfosFromDate(2, 4));
    // The answer is handed to the library directly, in place of a tap in the picker.
    Library().OnAnswer(picker, true);
    Settle();

    auto& grid = WaitForScreen<Vorlin::CategoryGridViewController>();
    EXPECT_FALSE(FindScreen<Vorlin::BirthdateSelectorViewController>());
    EXPECT_TRUE(FindLabel("April 2")) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
    grid.Dismiss(false);
    Settle();
    // Closing the grid uncovers the library, but today's gem is recorded as offered, so nothing
    // pops up.
    EXPECT_FALSE(FindScreen<Vorlin::GemPopupViewController>());
}

}  // namespace Pelmar::Testing
