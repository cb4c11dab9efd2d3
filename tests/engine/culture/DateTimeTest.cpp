/*
 * Checks reading, writing and calendar arithmetic of dates, then conversion between local time and
 * UTC. The clock test puts its own wall clock into the runtime before it asks Clock for anything,
 * so its results don't depend on the machine's time or zone.
 */
#include <gtest/gtest.h>

#include "engine/culture/Clock.hpp"
#include "engine/culture/DateTime.hpp"
#include "support/RuntimeTest.hpp"

namespace Pelmar::Engine {
namespace {

TEST(DateTime, StoredFormsAreWrittenAndReadBack) {
    const DateTime time(2027, 1, 2, 3, 4, 5);
    EXPECT_EQ(time.ToString("g"), "01/02/2027 03:04");
    // Digits in a pattern are copied as they stand, so 23:59 is not the time of the value.
    EXPECT_EQ(time.ToString("yyyy-MM-dd 23:59"), "2027-01-02 23:59");
    EXPECT_EQ(DateTime::Parse(time.ToString("G")), time);
    EXPECT_EQ(DateTime::Parse(" 2027-01-02 03:04 "), time.AddSeconds(-5));
    EXPECT_EQ(DateTime::Parse("2027-01-02"), time.Date());
    EXPECT_EQ(DateTime::ParseExact("2020/29/02", "yyyy/dd/MM"), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime().ToString(), "01/01/0001 00:00:00");
}

TEST(DateTime, OnlyRealDatesInTheExactFormAreRead) {
    // 2027 is no leap year, and "-1-01-2027" has the right length but a sign where a digit
    // belongs.
    for (const char* text : {"29-02-2027", "31-04-2027", "00-01-2027", "01-13-2027", "01-01-0000", "1-1-2027",
                             "01-01-2027x", "-1-01-2027", "01/01/2027", ""}) {
        EXPECT_FALSE(DateTime::ParseExact(text, "dd-MM-yyyy")) << text;
    }
    EXPECT_FALSE(DateTime::Parse("2027-01-01 24:00"));
}

TEST(DateTime, ArithmeticFollowsTheCalendar) {
    // A day the target month lacks becomes its last day: 31 January gives 29 February in a leap
    // year.
    EXPECT_EQ(DateTime(2028, 1, 31, 9).AddMonths(1), DateTime(2028, 2, 29, 9));
    EXPECT_EQ(DateTime(2027, 1, 15).AddMonths(-2), DateTime(2026, 11, 15));
    EXPECT_EQ(DateTime(2026, 12, 31).AddDays(1), DateTime(2027, 1, 1));
    // The span is 2 days and 23 hours, and only whole days count.
    EXPECT_EQ((DateTime(2027, 3, 3, 11) - DateTime(2027, 2, 28, 12)).Days(), 2);
    EXPECT_EQ(DateTime(1969, 12, 31, 23).Date(), DateTime(1969, 12, 31));
    EXPECT_EQ(DateTime(2027, 3, 14).DayOfWeek(), 0);
}

using ClockTest = Testing::RuntimeTest;

TEST_F(ClockTest, LocalTimeConvertsWithTheOffsetOfItsOwnInstant) {
    struct SummerTimeZone : IWallClock {
        std::int64_t UnixMilliseconds() const override { return DateTime(2027, 3, 28, 22, 30).SinceEpoch(); }
        int UtcOffsetSeconds(std::int64_t instant) const override {
            return instant < DateTime(2027, 3, 28, 1).SinceEpoch() ? 3600 : 7200;
        }
    };
    Runtime::Provide<IWallClock>(std::make_unique<SummerTimeZone>());

    // 22:30 UTC plus two hours is 00:30 on the next day.
    EXPECT_EQ(Clock::Today(), DateTime(2027, 3, 29));
    EXPECT_EQ(Clock::ToUtc(DateTime(2027, 3, 28, 1, 30)), DateTime(2027, 3, 28, 0, 30));
    // The clocks jump from 02:00 to 03:00, so 01:30 is still one hour ahead of UTC and 03:30 is
    // two.
    EXPECT_EQ(Clock::ToUtc(DateTime(2027, 3, 28, 3, 30)), DateTime(2027, 3, 28, 1, 30));
    // A time that is already UTC must not be shifted a second time.
    EXPECT_EQ(Clock::ToUtc(Clock::UtcNow()), Clock::ToUtc(Clock::Now()));
}

}  // namespace
}  // namespace Pelmar::Engine
