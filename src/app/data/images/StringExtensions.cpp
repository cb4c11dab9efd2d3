/*
 * Hashes text with MD5 and checks mail addresses by cutting them first at the at sign and then at
 * the dots.
 */
#include "app/data/images/StringExtensions.hpp"

#include <algorithm>

#include "engine/data/Md5.hpp"
#include "engine/data/Strings.hpp"

namespace Pelmar::Vorlin::StringExtensions {
namespace {

bool IsAtom(std::string_view text) {
    static constexpr std::string_view kSpecials = "()<>[]:;@\\,\"\x7f";
    const auto allowed = [](char c) {
        // The cast keeps a byte of 0x80 or above from being negative and so below the space; such
        // bytes are allowed.
        return static_cast<unsigned char>(c) > ' ' && kSpecials.find(c) == kSpecials.npos;
    };
    return !text.empty() && std::ranges::all_of(text, allowed);
}

bool IsDottedAtoms(std::string_view text) {
    return std::ranges::all_of(Engine::Strings::Split(text, "."), IsAtom);
}

}  // namespace

std::string Md5Hash(std::string_view text) {
    return Engine::Md5(Engine::AsBytes(text));
}

bool IsValidEmail(std::string_view text) {
    const std::vector<std::string> sides = Engine::Strings::Split(text, "@");
    // "a@b@c" gives three sides and fails.
    return sides.size() == 2 && std::ranges::all_of(sides, IsDottedAtoms);
}

}  // namespace Pelmar::Vorlin::StringExtensions
