/*
 * Turns text into colours and back. Text that begins with "#" is read as hexadecimal digits, other
 * text is looked up in a small table of names, and text that fits neither way gives no colour.
 * Writing rounds each channel to one byte, so a colour read back can differ slightly.
 */
#include "engine/math/Color.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/math/Vector.hpp"

namespace Pelmar {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000}, {"blue", 0x0000ff},    {"cyan", 0x00ffff},   {"green", 0x008000},
    {"grey", 0x808080},  {"magenta", 0xff00ff}, {"orange", 0xffa500}, {"purple", 0x800080},
    {"red", 0xff0000},   {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::optional<Color> FromName(std::string_view text) {
    // Only the given letter is lowered, so the names in the table must be in lower case. The
    // parameters are unsigned because `std::tolower` is undefined for a negative char.
    const auto sameLetter = [](unsigned char given, unsigned char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, rgb] : kNamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return Color::Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.starts_with('#')) return FromName(text);
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    // "#f80" has one digit a channel and gives 15/15, 8/15 and 0/15; the alpha, not given, stays
    // 1.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t index = 0; index * digits < text.size(); ++index) {
        const char* first = text.data() + index * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so "#1g0000" ends
        // short and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit counts as if doubled: 8/15 equals 0x88/255.
        channels[index] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHtml() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Pelmar
