/*
 * Cuts, joins and compares text, with replacement built as a split followed by a join.
 */
#include "engine/data/Strings.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Pelmar::Engine::Strings {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it leaves the text as one piece.
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Empty pieces matter here: "a.b." cut at "." gives "a", "b" and "", so joining with "-" gives
    // "a-b-".
    return Join(Split(text, from), to);
}

bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

}  // namespace Pelmar::Engine::Strings
