/*
 * Checks which pictures a dated banner offers on a given day, how it counts its showings and what
 * it is titled. The fixture stores a category with five pictures and keeps the same category as a
 * member, which tests alter directly. They then move the clock, unlock pictures in the save and
 * read the statuses as a short string of letters.
 */
#include "app/data/records/DataTest.hpp"

namespace Pelmar::Vorlin {
namespace {

namespace TestContent = Testing::TestContent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BannerTest : public DataTest {
protected:
    BannerTest() {
        TestContent::AddCategory(banner);
        for (int order = 0; order < 5; ++order) {
            const std::string id = "day" + std::to_string(order);
            TestContent::AddDrawing(id, banner.id, "2020-01-01 00:00", order);
            // Of the two colour models the first is the default and the second is not, which
            // matters once a showing is repeated.
            TestContent::AddColorModel(id + "_a", id);
            TestContent::AddColorModel(id + "_b", id, false);
        }
    }

    /// A letter for each picture: Available, Pending, or "-".
    std::string Statuses() const {
        std::string letters;
        // The enum value is the index into the letters, so the values must stay 0, 1 and 2 in this
        // order.
        for (const DrawingBannerStatus status : banner.GetBannerStatusList())
            letters += "AP-"[static_cast<int>(status)];
        return letters;
    }

    // Two showings, separated by a comma, each run across a New Year, so counting by the day of
    // the year alone would fail.
    VorlinCategory banner{.id = "feast",
                          .banner = true,
                          .hexColor = "FF0000",
                          .numToUnlock = 5,
                          .startEndDate = "2027-12-30 00:00->2028-01-04 23:59,2028-12-30 00:00->2029-01-04 23:59"};
};

TEST_F(BannerTest, ACalendarMovesOnEachDayWhetherOrNotThePlayerCame) {
    banner.calendarMode = true;
    SetNow({2027, 12, 30, 0, 0});
    EXPECT_EQ(Statuses(), "P----");
    VorlinDB::UnlockDrawing("day0");
    SetNow({2027, 12, 30, 23, 59});
    EXPECT_EQ(Statuses(), "A----");
    // 2 January is the fourth day, so the picture at index 3 is pending and the three before it
    // are available, though just the first was unlocked.
    SetNow({2028, 1, 2, 9, 0});
    EXPECT_EQ(Statuses(), "AAAP-");

    // The sixth day asks for index 5, but the pictures end at 4: the list still grows by a pending
    // entry, and a warning tells of it.
    SetNow({2028, 1, 4, 9, 0});
    EXPECT_EQ(Statuses(), "AAAAAP");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("Drawing with of index '5' in category 'feast' was not found"));

    // The second showing starts its own count, so 31 December 2028 is its second day.
    SetNow({2028, 12, 31, 9, 0});
    EXPECT_EQ(Statuses(), "AP---");
}

TEST_F(BannerTest, AProgressionOffersOnePictureADayAcrossTheNewYear) {
    SetNow({2027, 12, 31, 23, 0});
    EXPECT_EQ(Statuses(), "P----");
    DrawingExtensions::Unlock(*Drawing::Get("day0"));
    EXPECT_EQ(Statuses(), "A----");

    // Two midnights have passed, yet one picture is pending: missed days do not add up here,
    // unlike in a calendar.
    SetNow({2028, 1, 2, 0, 0});
    EXPECT_EQ(Statuses(), "AP---");
    VorlinDB::UnlockDrawing("day1");
    EXPECT_EQ(Statuses(), "AA---");

    VorlinDB::UnlockDrawings({"day2", "day3", "day4"});
    SetNow({2028, 1, 3});
    EXPECT_EQ(Statuses(), "AAAAA");
}

TEST_F(BannerTest, EveryColourModelCountsFromTheSecondShowing) {
    struct Case {
        Engine::DateTime now;
        bool active;
        int showings;
        int models;
    };
    // The moments are the minute before the first showing, its last minute, the midnight after it,
    // and the start of the second. A showing counts from its start and stays counted after its
    // end.
    for (const Case& at : {Case{{2027, 12, 29, 23, 59}, false, 0, 1}, Case{{2028, 1, 4, 23, 59}, true, 1, 1},
                           Case{{2028, 1, 5}, false, 1, 1}, Case{{2028, 12, 30}, true, 2, 2}}) {
        SCOPED_TRACE(at.now.ToString());
        SetNow(at.now);
        EXPECT_EQ(banner.IsActiveBanner(), at.active);
        EXPECT_EQ(VorlinDB::GetBannerDiffusionCountForDrawingID("day0"), at.showings);
        EXPECT_EQ(Drawing::Get("day0")->Progress().total, at.models);
        EXPECT_EQ(VorlinDB::NumByNumbersAvailableForCategory("feast"), 5 * at.models);
    }
}

TEST_F(BannerTest, OnlyAnActiveBannerOtherThanNewHasItsOwnTitles) {
    EXPECT_EQ(banner.GetLabel(), "feast");
    EXPECT_EQ(banner.GetSubLabel(), "");
    SetNow({2028, 1, 1});
    EXPECT_EQ(banner.GetLabel(), "feast.title");
    EXPECT_EQ(banner.GetSubLabel(), "feast.subtitle");
    // The id "new" keeps its plain label even while the banner is active.
    banner.id = "new";
    EXPECT_EQ(banner.GetLabel(), "New");
    log.TakeWarnings();
}

TEST_F(BannerTest, MalformedContentDoesNoHarm) {
    // The first part lacks its arrow and is skipped with a warning; the second still counts, from
    // 1 to 15 March, which makes 14 past days.
    banner.startEndDate = "2027-01-01 00:00,2027-03-01 00:00->2027-03-31 23:59";
    EXPECT_EQ(banner.NumberOfPastDays(), 14);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("not an interval")));

    EXPECT_EQ(banner.GetColor(), Color::Hex(0xFF0000));
    banner.hexColor = "red";
    EXPECT_EQ(banner.GetColor(), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace Pelmar::Vorlin
