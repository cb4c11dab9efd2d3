/*
 * Converts a stored value to the kind that `As` asks for. Numbers convert directly, while the
 * other kinds go through their text, whose leading number counts.
 */
#include "engine/database/SqlValue.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Pelmar::Engine {
namespace {

template <class Number>
Number LeadingNumber(const std::string& text) {
    // Stays 0 when no number leads the text or it does not fit: "12abc" gives 12, "abc" and " 12"
    // give 0.
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::int64_t SqlValue::ToInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return *integer;
    if (const auto* real = std::get_if<double>(&value_)) {
        constexpr double kBeyondInt64 = 0x1p63;
        // Casting a real beyond the range is undefined, so it gives 0, as does NaN, which fails
        // the comparison. Fractions drop towards zero: -2.9 gives -2.
        return std::abs(*real) < kBeyondInt64 ? static_cast<std::int64_t>(*real) : 0;
    }
    return LeadingNumber<std::int64_t>(ToText());
}

double SqlValue::ToReal() const {
    if (const auto* real = std::get_if<double>(&value_)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
    return LeadingNumber<double>(ToText());
}

std::string SqlValue::ToText() const {
    if (const auto* text = std::get_if<std::string>(&value_)) return *text;
    if (const auto* blob = std::get_if<Bytes>(&value_)) return std::string(AsText(*blob));
    if (const auto* integer = std::get_if<std::int64_t>(&value_)) return fmt::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value_)) return fmt::to_string(*real);
    // Null gives an empty text, and so 0 as a number.
    return {};
}

}  // namespace Pelmar::Engine
