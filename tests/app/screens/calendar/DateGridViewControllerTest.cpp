/*
 * Plays through the daily calendar, a grid of a hundred days with one picture each, in an app
 * whose clock stands at April 2, 2022. Past days open their picture, today's has to be unveiled by
 * a tap first, and later days show only a dimmed number. The fixture presents the calendar from
 * the library and reads the cells as a player would see them. The tests then tap, fling, reload or
 * reopen the grid and compare cells, games and stored creations. The creations live in the
 * database, so they outlast the calendar that made them.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/data/database/VorlinDB.hpp"
#include "app/data/messages/VorlinUnveilMessage.hpp"
#include "app/data/records/SemiCreation.hpp"
#include "app/screens/calendar/DateGridCollectionView.hpp"
#include "app/screens/calendar/DateGridViewController.hpp"
#include "app/screens/library/LibraryViewController.hpp"
#include "core/messaging/MessageBus.hpp"
#include "engine/images/ImageCodec.hpp"
#include "support/GameScreenTest.hpp"
#include "support/PictureCells.hpp"

namespace Pelmar::Testing {

class DailyCalendarTest : public GameScreenTest {
protected:
    using Calendar = Vorlin::DateGridViewController;
    using Status = Vorlin::DateGridData::AvaillabilityStatus;
    using Days = std::vector<Vorlin::SemiCreation>;

    // Item 0 is March 25, 2022, so item n is n days later and its picture is mandala_ followed by
    // 50 + n. Today, April 2, is item 8 with mandala_58.
    static constexpr int kToday = 8;
    static constexpr int kAvailableDay = 5;

    explicit DailyCalendarTest(std::string locale = "en-US", const Engine::ScreenSettings& screen = {})
        : GameScreenTest(screen) {
        Fakes().device.locale = std::move(locale);
        Fakes().clock.now = {2022, 4, 2, 10, 30};
        Launch();
    }

    static Days HundredDays() { return Vorlin::LibraryViewController::FakeSemiCreations(100); }

    /// From the library, as its links and its banner do; returns once the grid has come to rest. The default focus puts
    /// the days around today in view.
    Calendar& Open(const Days& days = HundredDays(), Engine::DateTime focus = {2022, 3, 29}) {
        auto& calendar = UI::UIViewController::Create<Calendar>(days, "Vorlin Kalder", focus);
        Library().Present(calendar, false);
        Settle();
        Advance(0.6f);
        return calendar;
    }

    static Vorlin::DateGridCollectionView& Grid() { return Get<Vorlin::DateGridCollectionView>(); }
    static Vorlin::VorlinViewCell& Cell(int item) { return PictureCells::At(Grid(), item); }
    static std::string Mark(int item) { return PictureCells::Mark(Cell(item)); }
    /// The whole address of what the cell shows, or empty.
    static std::string Shown(const Vorlin::VorlinViewCell& cell) {
        // A picture counts only if it can be seen: a texture on a disabled or fully transparent
        // image gives the empty string.
        const auto texture = cell.PreviewTexture();
        return texture && cell.Image().Enabled() && cell.Image().Alpha() > 0 ? texture->Name() : "";
    }
    // A day to come needs all three signs: a number, dimmed, and no picture. Today's number fails
    // this because its alpha is 1.
    static bool IsFuture(int item) {
        const Engine::Label* mark = PictureCells::MarkLabel(Cell(item));
        return mark && mark->Alpha() < 1 && Shown(Cell(item)).empty();
    }
    /// Whether the first row of the grid's window shows the item.
    static bool IsAtTop(int item) {
        const Rect grid = Grid().GetLayoutRect().WorldBounds();
        const auto* cell = Grid().VisibleCellAt({0, item});
        // The y axis points up, so Max is the top edge, and 20 points of slack are allowed. An
        // item without a visible cell is not at the top.
        return cell && std::abs(cell->GetLayoutRect().WorldBounds().Max().y - grid.Max().y) < 20;
    }
    static int StaticCreationCount() {
        return static_cast<int>(Vorlin::Creation::CreationsIdsWithType(Vorlin::CreationStatus::STATIC).size());
    }
    static void GivePreview(const Vorlin::Creation& creation) {
        const auto jpeg = Engine::ImageCodec::EncodeJpeg(Engine::Bitmap::Filled(64, 64, Color::White()), 90);
        ASSERT_TRUE(creation.SaveImage(jpeg));
    }

    static Vorlin::LibraryViewController& Library() {
        auto* library = FindScreen<Vorlin::LibraryViewController>();
        if (!library) throw std::runtime_error("There is no library");
        return *library;
    }
};

TEST_F(DailyCalendarTest, DaysBeginAtLocalMidnightWhateverTheTimeZone) {
    struct Case {
        Engine::DateTime now;
        int utcOffsetHours;
        std::vector<Status> statusOfDays7To9;
    };
    using enum Status;
    // The times are local. At 0:30 on April 2 in UTC+2 it is still April 1 in UTC, yet item 8 is
    // already PENDING; at 23:30 on April 1 in UTC-5 it is April 2 in UTC, yet item 7 is still the
    // pending one.
    const Case cases[] = {
        {{2022, 4, 2, 0, 30}, 2, {AVAILABLE, PENDING, NO}},         {{2022, 4, 1, 23, 30}, -5, {PENDING, NO, NO}},
        {{2022, 4, 2, 23, 59}, 14, {AVAILABLE, PENDING, NO}},       {{2022, 3, 27, 3, 0}, 2, {NO, NO, NO}},
        {{2022, 7, 3, 0, 0}, 0, {AVAILABLE, AVAILABLE, AVAILABLE}},
    };
    for (const auto& [now, offset, expected] : cases) {
        Fakes().clock.now = now;
        Fakes().clock.utcOffsetSeconds = offset * 3600;
        const auto days = Calendar::SetDataFrom(HundredDays());
        std::vector<Status> statuses;
        for (int day = 7; day <= 9; ++day) statuses.push_back(days.at(day).Status);
        EXPECT_EQ(statuses, expected) << now.ToString() << " at UTC" << offset;
        // The range does not depend on the clock. From March 25 there are 6 more days in March,
        // then 30, 31 and 30 in the next months and 2 in July, which makes item 99 July 2.
        EXPECT_EQ(days.front().Date, Engine::DateTime(2022, 3, 25));
        EXPECT_EQ(days.back().Date, Engine::DateTime(2022, 7, 2));
        // The change of clocks in the spring moves no day off its midnight.
        EXPECT_EQ(days.at(40).Date, Engine::DateTime(2022, 5, 4));
    }
    // Today's picture, once unveiled, is open.
    Vorlin::VorlinDB::UnlockDrawing("mandala_58");
    EXPECT_EQ(Calendar::ComputeStatusFromDate("mandala_58", {2022, 4, 2}), AVAILABLE);
}

TEST_F(DailyCalendarTest, PastDaysShowTheirPicturesTodayASparkleAndTheDaysToComeADimmedNumber) {
    Open();
    EXPECT_EQ(PictureCells::Preview(Cell(kToday - 1)), "mandala_57.jpg");
    EXPECT_EQ(Mark(kToday - 1), "");
    EXPECT_EQ(Mark(kToday), "2");
    EXPECT_EQ(PictureCells::MarkLabel(Cell(kToday))->Alpha(), 1);
    EXPECT_TRUE(IsFuture(kToday + 1));
    EXPECT_EQ(Mark(kToday + 1), "3");

    // The count is taken just before the tap, because a day to come must answer with one haptic
    // tick and nothing else.
    const int ticks = Fakes().haptics.ticks;
    Tap(Cell(kToday + 1));
    Advance(1);
    EXPECT_EQ(Fakes().haptics.ticks, ticks + 1);
    EXPECT_FALSE(FindScreen<Vorlin::GameViewController>());
    EXPECT_TRUE(IsFuture(kToday + 1));
}

TEST_F(DailyCalendarTest, TodaysPictureIsUnveiledOnceAndThenOpensItsFreeCreation) {
    std::vector<std::string> unveiled;
    MessageBus::Subscribe<Vorlin::VorlinUnveilMessage>(
        [&](const auto& message) { unveiled.push_back(message.CategoryID + "/" + message.VorlinID); });
    Calendar& calendar = Open();
    Tap(Cell(kToday));
    Advance(0.5f);
    // The picture is still being unveiled at this point: the second tap must neither send the
    // message again nor open the game.
    Tap(Cell(kToday));
    EXPECT_EQ(unveiled, std::vector<std::string>{"kalder/mandala_58"});
    EXPECT_TRUE(Vorlin::VorlinDB::IsUnlockedAsset("mandala_58"));
    Advance(1.7f);
    EXPECT_FALSE(FindScreen<Vorlin::GameViewController>());
    EXPECT_EQ(PictureCells::Preview(Cell(kToday)), "mandala_58.jpg");
    EXPECT_EQ(Mark(kToday), "New");

    Tap(Cell(kToday));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().StartGameMode(), Vorlin::GameMode::Free);
    EXPECT_EQ(Player::Game().GetCreation()->id, "mandala_58");
    player.GoBack();
    Settle();
    // The cell now shows the player's own work.
    EXPECT_EQ(Shown(Cell(kToday)), Vorlin::Creation::Get("mandala_58")->URI());

    // A calendar made again finds the day open.
    calendar.Dismiss(false);
    Open();
    // The "New" mark does not carry over to a calendar made later, where the day is simply open
    // and no second message is sent.
    EXPECT_EQ(Mark(kToday), "");
    EXPECT_EQ(unveiled.size(), 1u);
}

TEST_F(DailyCalendarTest, ADayShowsAndOpensItsOwnCreationNotThePicturesLatest) {
    // This creation uses the same picture but was made outside the calendar. The day's own
    // creation is the one stored under the picture's id, mandala_55, and the cell must go by that
    // one alone.
    const auto elsewhere = Vorlin::Creation::CreateNewFreeCreation("mandala_55");
    GivePreview(*elsewhere);
    Open();
    EXPECT_EQ(PictureCells::Preview(Cell(kAvailableDay)), "mandala_55.jpg");
    EXPECT_NE(Shown(Cell(kAvailableDay)), elsewhere->URI());

    for (int opening = 0; opening < 2; ++opening) {
        Tap(Cell(kAvailableDay));
        player.WaitForGame();
        EXPECT_EQ(Player::Game().GetCreation()->id, "mandala_55");
        player.GoBack();
        Settle();
    }
    // These are the one made elsewhere and the day's own: the second opening went back to the
    // first one's creation and made no third.
    EXPECT_EQ(StaticCreationCount(), 2);
    GivePreview(*Vorlin::Creation::Get("mandala_55"));
    // Saved after the day's own preview, so a cell that took the latest work on the picture would
    // show this one.
    GivePreview(*elsewhere);
    Grid().Reload();
    Advance(0.5f);
    EXPECT_EQ(Shown(Cell(kAvailableDay)), Vorlin::Creation::Get("mandala_55")->URI());
}

TEST_F(DailyCalendarTest, ADayWhosePictureIsGoneKeepsItsPlaceAndItsCreation) {
    Days days = Vorlin::LibraryViewController::FakeSemiCreations(12);
    // Item 3, March 28, now names a picture that the content does not have. It stays in the list
    // as a dimmed number, so the days after it keep their places.
    days.at(3).drawingID = "gone_001";
    // A creation of the day that the content has lost.
    Vorlin::Creation lost("mandala_54", "gone_002", "kalder");
    ASSERT_EQ(Vorlin::VorlinDB::InsertCreation(lost), 1);

    Open(days, {2022, 3, 25});
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    EXPECT_TRUE(IsFuture(3));
    EXPECT_EQ(Mark(3), "28");
    EXPECT_EQ(PictureCells::Preview(Cell(4)), "mandala_54.jpg");

    for (const int day : {3, 4}) {
        Tap(Cell(day));
        Advance(1);
        EXPECT_FALSE(FindScreen<Vorlin::GameViewController>()) << day;
    }
    EXPECT_EQ(log.TakeWarnings().size(), 1u);
    // The failed opening must leave the stored creation alone, even though its picture cannot be
    // found.
    EXPECT_TRUE(Vorlin::Creation::Get("mandala_54"));
    Tap(Cell(5));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation()->id, "mandala_55");
}

TEST_F(DailyCalendarTest, TheCalendarOpensOnItsFocusDay) {
    // The time of day does not matter: 10:30 on April 2 finds item 8. Dates outside the hundred
    // days, whether one day too early or months too late, fall back to item 0.
    const std::pair<Engine::DateTime, int> cases[] = {
        {{2022, 6, 15}, 82}, {{2022, 4, 2, 10, 30}, kToday}, {{2022, 7, 2}, 99}, {{2023, 1, 1}, 0}, {{2022, 3, 24}, 0},
    };
    for (const auto& [focus, day] : cases) {
        Calendar& calendar = Open(HundredDays(), focus);
        // The last row cannot rise to the top.
        EXPECT_TRUE(day == 99 ? Grid().VisibleCellAt({0, day}) != nullptr : IsAtTop(day)) << focus.ToString();
        calendar.Dismiss(false);
        Settle();
    }
}

TEST_F(DailyCalendarTest, AFlungGridGlidesOnAndTheHeaderFollowsTheMonths) {
    Open(HundredDays(), {2022, 4, 15});
    // The month of the last cell filled.
    EXPECT_TRUE(FindLabel("April") && FindLabel("2022"));
    const Rect grid = Grid().GetLayoutRect().WorldBounds();
    // An upward fling of 300 points leads to later days, and the grid must run on by more than
    // another 300 after the release.
    Fling({0, grid.Min().y + 100}, {0, grid.Min().y + 400});
    const float released = Grid().ContentLayoutRect().AnchoredPosition().y;
    Advance(2);
    EXPECT_GT(Grid().ContentLayoutRect().AnchoredPosition().y, released + 300);
    EXPECT_TRUE(FindLabel("May"));
    EXPECT_FALSE(FindScreen<Vorlin::GameViewController>());

    // At rest, a tap opens the day under the finger.
    for (int fling = 0; fling < 10 && !IsAtTop(0); ++fling) {
        // Flings down, back towards the first day. The limit of ten turns a grid that does not
        // move into a failed assertion instead of an endless loop.
        Fling({0, grid.Max().y - 50}, {0, grid.Min().y + 50});
        Advance(2);
    }
    ASSERT_TRUE(IsAtTop(0));
    Tap(Cell(1));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation()->id, "mandala_51");
}

class TabletCalendarTest : public DailyCalendarTest {
protected:
    TabletCalendarTest() : DailyCalendarTest("en-US", {.device = Engine::DeviceKind::Tablet}) {}
};

TEST_F(TabletCalendarTest, ATabletShowsThreeColumnsInBothOrientations) {
    Calendar& calendar = Open();
    for (const auto orientation : {Engine::ScreenOrientation::Portrait, Engine::ScreenOrientation::Landscape}) {
        Engine::Screen::SetOrientation(orientation);
        UI::UIViewController::OrientationDidChange();
        Settle();
        // A third of the width is rounded down so that three cells always fit in a row: a width of
        // 1000 would give 333, or 999 in all.
        const float side = std::floor(Grid().GetLayoutRect().Width() / 3);
        EXPECT_EQ(calendar.ItemSizeFor(Grid(), {0, 0}), Vec2{side});
        const auto top = [](int item) { return Cell(item).GetLayoutRect().WorldBounds().Max().y; };
        // Items 6 to 8 make up the third row, and 9 begins the fourth.
        EXPECT_EQ(top(6), top(8));
        EXPECT_NE(top(8), top(9));
    }
}

class FrenchCalendarTest : public DailyCalendarTest {
protected:
    FrenchCalendarTest() : DailyCalendarTest("fr-FR") {}
};

TEST_F(FrenchCalendarTest, TheHeaderNamesTheMonthInThePlayersLanguage) {
    Open(HundredDays(), {2022, 4, 15});
    EXPECT_TRUE(FindLabel("Avril") && FindLabel("2022"));
}

TEST_F(DailyCalendarTest, AReusedCellShowsNothingOfItsFormerDay) {
    Open();
    // Held by reference to follow the cell itself, which the grid later gives to another day.
    Vorlin::VorlinViewCell& today = Cell(kToday);
    Tap(today);
    // Far down, before the picture has arrived.
    Grid().AnimateTo({0, 70}, UI::UICollectionView::TargetPosition::Front, 0.05f);
    Advance(0.1f);
    ASSERT_FALSE(Grid().VisibleCellAt({0, kToday}));
    // Leaves time for the unveiling begun by the tap to end, so that a late picture would by now
    // have landed on the cell's new day.
    Advance(2.5f);
    int reusedAt = -1;
    for (int item = 0; item < 100; ++item) {
        // The cell is found by its address, and the item then tells which number to expect: item
        // 70, for instance, is June 3 and shows "3".
        if (Grid().VisibleCellAt({0, item}) == &today) reusedAt = item;
    }
    ASSERT_GT(reusedAt, kToday);
    EXPECT_EQ(PictureCells::Mark(today), std::to_string(Calendar::KalderLaunchDate().AddDays(reusedAt).Day()));
    EXPECT_EQ(PictureCells::MarkLabel(today)->Alpha(), 0.5f);
    EXPECT_EQ(Shown(today), "");
    // Back at today, the unveiled picture opens at the first tap.
    Grid().AnimateTo({0, kToday}, UI::UICollectionView::TargetPosition::Front, 0.05f);
    Advance(0.5f);
    EXPECT_EQ(PictureCells::Preview(Cell(kToday)), "mandala_58.jpg");
    // The tap that began the unveiling was enough to open the day for good, although its cell went
    // to another day meanwhile.
    Tap(Cell(kToday));
    player.WaitForGame();
    EXPECT_EQ(Player::Game().GetCreation()->id, "mandala_58");
}

}  // namespace Pelmar::Testing
