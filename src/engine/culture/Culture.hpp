#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/culture/DateTime.hpp"

namespace Pelmar::Engine {

/// How a language writes dates and numbers, changes case and sorts. Texts are UTF-8.
///
/// A date pattern is one of the constants below, or is made of yyyy, MMMM (the month's name), MM, dd, HH, mm and ss.
class Culture {
public:
    static constexpr std::string_view kMonthDayPattern = "M";
    static constexpr std::string_view kShortGeneralPattern = "g";
    static constexpr std::string_view kGeneralPattern = "G";

    /// The invariant culture.
    Culture() = default;
    /// `name` is a language tag such as "fr" or "en-US".
    explicit Culture(std::string name) : name_(std::move(name)) {}

    /// English names and fixed patterns, the same on every device.
    static Culture Invariant() { return {}; }
    /// The culture that the device is set to, which need not be the game's language.
    static Culture Current();

    /// Empty for the invariant culture.
    const std::string& Name() const { return name_; }
    bool UsesGregorianCalendar() const;

    std::string Format(const DateTime& time, std::string_view pattern) const;
    /// Month names match whatever their case. Fields that the pattern lacks are those of 1970-01-01 00:00.
    [[nodiscard]] std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) const;
    /// The twelve names, as they are written standing alone.
    std::vector<std::string> MonthNames() const;

    /// Without grouping of thousands.
    std::string Format(double number) const;
    [[nodiscard]] std::optional<double> ParseNumber(std::string_view text) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// Alphabetical order: below, at or above 0 as `left` comes before, with or after `right`.
    int Compare(std::string_view left, std::string_view right) const;

    bool operator==(const Culture&) const = default;

private:
    std::string name_;
};

}  // namespace Pelmar::Engine
