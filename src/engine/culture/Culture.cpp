/*
 * Writes and reads dates and numbers, changes case and sorts by a culture's rules, with ICU doing
 * the work. The helpers turn `name_` and a pattern into an ICU locale or formatter, which is built
 * anew for each call and not kept, so the methods share no state but the name. Texts go into ICU
 * through `ToIcu` and come back through `FromIcu`. Both parsers give a value only if `ReachesEnd`
 * finds the whole text used up.
 */
#include "engine/culture/Culture.hpp"

#include <unicode/calendar.h>
#include <unicode/coll.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <memory>

#include "engine/culture/IcuText.hpp"
#include "engine/data/Strings.hpp"
#include "engine/services/Device.hpp"

namespace Pelmar::Engine {
namespace {

constexpr int kMonthsInYear = 12;
constexpr int kMostFractionDigits = 15;

// The invariant culture has an empty name and takes English here, as does a tag that ICU cannot
// read, so the caller gets a usable locale in every case.
icu::Locale LocaleNamed(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    return name.empty() || U_FAILURE(status) ? icu::Locale::getEnglish() : locale;
}

icu::UnicodeString PatternFor(const std::string& cultureName, std::string_view pattern) {
    struct StandardPattern {
        std::string_view name, invariant, fields;
    };
    // `fields` is an ICU skeleton: it says which fields to show, and the locale decides their
    // order, separators and widths. "j" asks for the hour in the locale's own 12- or 24-hour
    // habit.
    constexpr StandardPattern kStandardPatterns[] = {{Culture::kMonthDayPattern, "MMMM dd", "MMMMd"},
                                                     {Culture::kShortGeneralPattern, "MM/dd/yyyy HH:mm", "yMdjm"},
                                                     {Culture::kGeneralPattern, "MM/dd/yyyy HH:mm:ss", "yMdjms"}};
    for (const StandardPattern& standard : kStandardPatterns) {
        // The whole pattern is compared, so "M" is the standard pattern while "MM" goes on to the
        // end of the function as a custom one.
        if (pattern != standard.name) continue;
        // The invariant culture returns before ICU's locale data is asked, which keeps its
        // patterns fixed.
        if (cultureName.empty()) return ToIcu(standard.invariant);
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
            icu::DateTimePatternGenerator::createInstance(LocaleNamed(cultureName), status));
        return patterns ? patterns->getBestPattern(ToIcu(standard.fields), status) : ToIcu(standard.invariant);
    }
    // Many languages decline a month's name when a day goes with it; "LLLL" is the form that stands alone.
    const bool hasDay = pattern.find('d') != std::string_view::npos;
    // "MMMM yyyy" becomes "LLLL yyyy", while "dd MMMM" stays as it is.
    return hasDay ? ToIcu(pattern) : ToIcu(Strings::ReplaceAll(pattern, "MMMM", "LLLL"));
}

// A `DateTime` is what the wall clock shows, so it is passed as an instant of a zone without offset.
icu::SimpleDateFormat DateFormatFor(const std::string& cultureName, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(PatternFor(cultureName, pattern), LocaleNamed(cultureName), status);
    format.setTimeZone(*icu::TimeZone::getGMT());
    // Without this, ICU would roll an impossible date over, such as 30 February into March, and
    // `ParseDate` would accept it.
    format.setCalendarLenient(false);
    return format;
}

std::unique_ptr<icu::NumberFormat> NumberFormatFor(const std::string& cultureName) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(LocaleNamed(cultureName), status));
    if (!format) throw std::bad_alloc();
    format->setGroupingUsed(false);
    // ICU's default is three digits, which would write 0.12345 as 0.123.
    format->setMaximumFractionDigits(kMostFractionDigits);
    return format;
}

// Index and length both count UTF-16 units, so they can be compared. A failed parse leaves the
// index at 0, and the first test keeps an empty text from passing as fully read.
bool ReachesEnd(const icu::ParsePosition& position, const icu::UnicodeString& text) {
    return position.getIndex() > 0 && position.getIndex() == text.length();
}

}  // namespace

Culture Culture::Current() {
    return Culture(Service<IDevice>().Locale());
}

// The locale's default calendar decides: "th-TH" has the Buddhist one and gives false. So does a
// calendar that cannot be made.
bool Culture::UsesGregorianCalendar() const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(LocaleNamed(name_), status));
    return calendar && std::string_view(calendar->getType()) == "gregorian";
}

std::string Culture::Format(const DateTime& time, std::string_view pattern) const {
    icu::UnicodeString text;
    return FromIcu(DateFormatFor(name_, pattern).format(static_cast<UDate>(time.SinceEpoch()), text));
}

std::optional<DateTime> Culture::ParseDate(std::string_view text, std::string_view pattern) const {
    const icu::UnicodeString source = ToIcu(text);
    icu::ParsePosition position;
    const UDate time = DateFormatFor(name_, pattern).parse(source, position);
    if (!ReachesEnd(position, source)) return std::nullopt;
    // The formatter works in GMT, so the parsed instant already is the wall clock's reading, and
    // no offset is taken off before it is marked as local.
    return DateTime::FromEpoch(std::llround(time), DateTime::Kind::Local);
}

std::vector<std::string> Culture::MonthNames() const {
    const icu::SimpleDateFormat format = DateFormatFor(name_, "MMMM");
    int count = 0;
    // The array belongs to the formatter's symbols, so the names are copied out while `format`
    // lives. The bound of twelve drops any further entry, such as a thirteenth month.
    const icu::UnicodeString* months = format.getDateFormatSymbols()->getMonths(
        count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    std::vector<std::string> names;
    for (int month = 0; month < count && month < kMonthsInYear; ++month) names.push_back(FromIcu(months[month]));
    return names;
}

std::string Culture::Format(double number) const {
    icu::UnicodeString text;
    return FromIcu(NumberFormatFor(name_)->format(number, text));
}

std::optional<double> Culture::ParseNumber(std::string_view text) const {
    const icu::UnicodeString source = ToIcu(text);
    icu::ParsePosition position;
    icu::Formattable number;
    // Parsing stops at the first character that does not fit: "12x" ends at index 2 of 3 and is
    // refused.
    NumberFormatFor(name_)->parse(source, number, position);
    if (!ReachesEnd(position, source)) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    return number.getDouble(status);
}

// The locale matters: in Turkish "i" becomes "İ" and not "I". Names that must match on every
// device need the invariant culture.
std::string Culture::ToUpper(std::string_view text) const {
    return FromIcu(ToIcu(text).toUpper(LocaleNamed(name_)));
}

std::string Culture::ToLower(std::string_view text) const {
    return FromIcu(ToIcu(text).toLower(LocaleNamed(name_)));
}

int Culture::Compare(std::string_view left, std::string_view right) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleNamed(name_), status));
    // Without a collator the order falls back to that of the bytes, where "Z" comes before "a".
    return collator ? collator->compareUTF8(left, right, status) : left.compare(right);
}

}  // namespace Pelmar::Engine
