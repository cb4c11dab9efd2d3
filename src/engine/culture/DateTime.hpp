#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// A length of time, to the millisecond.
struct TimeSpan {
    static constexpr std::int64_t kMillisecondsPerSecond = 1000;
    static constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

    std::int64_t milliseconds = 0;

    double TotalSeconds() const { return static_cast<double>(milliseconds) / kMillisecondsPerSecond; }
    double TotalDays() const { return static_cast<double>(milliseconds) / kMillisecondsPerDay; }
    /// Whole days, the fraction dropped.
    int Days() const { return static_cast<int>(milliseconds / kMillisecondsPerDay); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// What a Gregorian calendar and a wall clock show, to the millisecond, in the years 1 to 9999.
///
/// Arithmetic and comparison know no time zone, so a day always has 24 hours; `Clock` converts between local time and
/// UTC. Texts are those of the invariant culture, and `Culture` writes the player's. A pattern is "g" (MM/dd/yyyy
/// HH:mm), "G" (the same with seconds), or is made of yyyy, MM, dd, HH, mm and ss; other characters stand for
/// themselves.
class DateTime {
public:
    enum class Kind { Local, Utc };

    /// The earliest date: 1 January of the year 1.
    DateTime() : DateTime(1, 1, 1) {}
    /// The fields must name a real date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The date that lies so long after 1970-01-01 00:00 on the same wall clock.
    static DateTime FromEpoch(std::int64_t milliseconds, Kind kind);
    static int DaysInMonth(int year, int month);

    /// Reads "yyyy-MM-dd" or "MM/dd/yyyy", alone or followed by "HH:mm" or "HH:mm:ss". Blanks around it are ignored.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);
    /// None unless the whole text follows the pattern and names a real date.
    [[nodiscard]] static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = "G") const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The midnight at which this day began.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    std::int64_t SinceEpoch() const { return milliseconds_; }
    bool IsUtc() const { return kind_ == Kind::Utc; }

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return *this + TimeSpan{days * TimeSpan::kMillisecondsPerDay}; }
    /// A day that the month lacks becomes its last day.
    DateTime AddMonths(int months) const;

    DateTime operator+(TimeSpan span) const { return FromEpoch(milliseconds_ + span.milliseconds, kind_); }
    DateTime operator-(TimeSpan span) const { return FromEpoch(milliseconds_ - span.milliseconds, kind_); }
    TimeSpan operator-(const DateTime& other) const { return {milliseconds_ - other.milliseconds_}; }
    bool operator==(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }
    auto operator<=>(const DateTime& other) const { return milliseconds_ <=> other.milliseconds_; }

private:
    DateTime(Kind kind, std::int64_t milliseconds) : milliseconds_(milliseconds), kind_(kind) {}

    std::int64_t milliseconds_;
    Kind kind_ = Kind::Local;
};

}  // namespace Pelmar::Engine
