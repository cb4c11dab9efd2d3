/*
 * Converts between calendar fields, fixed-width texts and a single count of milliseconds since
 * 1970-01-01 00:00. That count is the whole date: the getters work the fields out again at each
 * call, by way of `DayOf` for the day and `TimeOfDay` for the clock. Reading and writing share
 * `Spelled` and `LeadingField`, so both take a pattern apart in the same way. Text goes through
 * `FromFields`, which checks the fields before the unchecked constructor sees them.
 */
#include "engine/culture/DateTime.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/culture/Unicode.hpp"

namespace Pelmar::Engine {
namespace {

namespace chrono = std::chrono;

// Stored dates are read and written here and not by ICU, whose patterns and leniency change from release to release.
constexpr std::array<std::string_view, 6> kFieldLetters = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using DateFields = std::array<int, kFieldLetters.size()>;

std::string_view Spelled(std::string_view pattern) {
    if (pattern == "g") return "MM/dd/yyyy HH:mm";
    if (pattern == "G") return "MM/dd/yyyy HH:mm:ss";
    return pattern;
}

/// The field with which the pattern begins, if any.
std::optional<std::size_t> LeadingField(std::string_view pattern) {
    // Case tells the month "MM" from the minutes "mm". A shorter run such as a lone "d" is no
    // field and stands for itself, and "MMMM" reads as "MM" twice, since month names are left to
    // `Culture`.
    for (std::size_t field = 0; field < kFieldLetters.size(); ++field) {
        if (pattern.starts_with(kFieldLetters[field])) return field;
    }
    return std::nullopt;
}

chrono::year_month_day CivilDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

// Rounds down and not toward zero, so times before 1970 fall on the right day: -1 ms belongs to
// 1969-12-31, where plain division would give 1970-01-01.
chrono::sys_days DayOf(std::int64_t milliseconds) {
    return chrono::sys_days(chrono::floor<chrono::days>(chrono::milliseconds(milliseconds)));
}

chrono::hh_mm_ss<chrono::milliseconds> ClockOf(TimeSpan timeOfDay) {
    return chrono::hh_mm_ss(chrono::milliseconds(timeOfDay.milliseconds));
}

std::optional<DateTime> FromFields(const DateFields& fields) {
    const auto [year, month, day, hour, minute, second] = fields;
    // chrono accepts the year 0, so the year has a test of its own. `ok()` refuses dates such as
    // 30 February. The clock fields need upper limits only, because `ParseExact` lets nothing but
    // digits through and they cannot be negative.
    if (year < 1 || !CivilDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace

// Adds the clock fields to the day's midnight: 1970-01-02 01:00 is 86,400,000 + 3,600,000 =
// 90,000,000 ms. The kind stays `Local`.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : milliseconds_(chrono::milliseconds(chrono::sys_days(CivilDay(year, month, day)).time_since_epoch() +
                                         chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second))
                        .count()) {}

DateTime DateTime::FromEpoch(std::int64_t milliseconds, Kind kind) {
    return {kind, milliseconds};
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Unicode::Trim(text);
    // No text fits two of these patterns, as they differ in length or in where their separators
    // stand. The order therefore affects only how many are tried.
    for (const std::string_view pattern :
         {"yyyy-MM-dd HH:mm", "g", "G", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd", "MM/dd/yyyy"}) {
        if (const auto time = ParseExact(text, pattern)) return time;
    }
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    pattern = Spelled(pattern);
    // Every field has a fixed width, so one position serves text and pattern alike. Equal lengths
    // keep each access to `text` below within its bounds.
    if (text.size() != pattern.size()) return std::nullopt;

    // Fields that the pattern lacks keep these values: "07:30" read by "HH:mm" is 07:30 on
    // 0001-01-01.
    DateFields fields = {1, 1, 1, 0, 0, 0};
    for (std::size_t position = 0; position < pattern.size();) {
        const auto field = LeadingField(pattern.substr(position));
        if (!field) {
            if (text[position] != pattern[position]) return std::nullopt;
            ++position;
            continue;
        }
        const std::string_view digits = text.substr(position, kFieldLetters[*field].size());
        // `from_chars` would take a minus sign and would stop quietly at a letter, so "-5" and
        // "1x" must be refused first. Four digits at most cannot overflow an int.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        std::from_chars(digits.data(), digits.data() + digits.size(), fields[*field]);
        position += digits.size();
    }
    return FromFields(fields);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const DateFields fields = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    for (pattern = Spelled(pattern); !pattern.empty();) {
        const auto field = LeadingField(pattern);
        const std::size_t width = field ? kFieldLetters[*field].size() : 1;
        // Numbers are padded with zeros to the field's width, so the year 33 is "0033" and
        // `ParseExact` can read it back. Other text is copied byte by byte, which leaves
        // multi-byte characters whole.
        text += field ? fmt::format("{:0{}}", fields[*field], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(milliseconds_)).year());
}

int DateTime::Month() const {
    // chrono's month and day convert to unsigned only, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds_)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(milliseconds_)).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(ClockOf(TimeOfDay()).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(ClockOf(TimeOfDay()).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(ClockOf(TimeOfDay()).seconds().count());
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayOf(milliseconds_)).c_encoding());
}

DateTime DateTime::Date() const {
    return {kind_, chrono::milliseconds(DayOf(milliseconds_).time_since_epoch()).count()};
}

// `Date` rounds down, so this is never negative, as the clock getters need: at -1 ms it is
// 86,399,999 ms, or 23:59:59.999.
TimeSpan DateTime::TimeOfDay() const {
    return *this - Date();
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond: 0.0004 s adds nothing and 0.0006 s adds 1 ms.
    return *this + TimeSpan{std::llround(seconds * TimeSpan::kMillisecondsPerSecond)};
}

DateTime DateTime::AddMonths(int months) const {
    const chrono::year_month target = chrono::year(Year()) / Month() + chrono::months(months);
    const int year = static_cast<int>(target.year());
    const int month = static_cast<int>(static_cast<unsigned>(target.month()));
    // Adding the distance between two midnights keeps the time of day and the kind. 31 January
    // 2024 plus one month is 29 February, and taking a month off again gives 29 January, not the
    // 31st.
    return *this + (DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) - Date());
}

}  // namespace Pelmar::Engine
