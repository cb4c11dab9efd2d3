/*
 * Changes the case of text, trims file names and breaks text into lines. The functions share no
 * state and return new strings. Where single characters matter, the text goes through
 * Engine::Unicode, so that a character of several bytes is not split.
 */
#include "core/utility/StringUtilityExtensions.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/culture/Culture.hpp"
#include "engine/culture/Unicode.hpp"
#include "engine/math/Vector.hpp"
#include "engine/storage/Paths.hpp"

namespace Pelmar::Utility::StringUtilityExtensions {

std::string CapitalizeFirstLetter(std::string_view text) {
    const std::string_view first = Engine::Unicode::Substring(text, 0, 1);
    // The size is in bytes, so the rest starts right after the first character however many bytes
    // that takes.
    return Engine::Culture::Current().ToUpper(first).append(text.substr(first.size()));
}

std::string WithoutFileExtension(std::string_view fileNameWithExtension) {
    // Without a dot, rfind gives npos and substr keeps the whole name.
    return std::string(fileNameWithExtension.substr(0, fileNameWithExtension.rfind('.')));
}

std::string WithoutPath(std::string_view path) {
    return Engine::Paths::FileName(path);
}

std::string CleanCut(std::string_view text, int cutCount) {
    std::u32string characters = Engine::Unicode::Decode(text);
    std::ranges::replace(characters, U'\n', U' ');

    // Last first, so that of two spaces equally near a target the later one is found.
    std::vector<int> spaces;
    for (int position = static_cast<int>(characters.size()) - 1; position >= 0; --position) {
        if (characters[position] == U' ') spaces.push_back(position);
    }
    // Past this check there is a space for every cut, so the search below never comes back with
    // the end iterator.
    if (std::cmp_less(spaces.size(), cutCount)) return Engine::Unicode::Encode(characters);

    for (int cut = 1; cut <= cutCount; ++cut) {
        const float fraction = static_cast<float>(cut) / static_cast<float>(cutCount + 1);
        // For "one two four" and two cuts, the 12 characters give the targets 4 and 8, and the
        // spaces at 3 and 7 become line breaks.
        const int target = RoundToInt(fraction * static_cast<float>(characters.size()));
        const auto nearest =
            std::ranges::min_element(spaces, {}, [target](int space) { return std::abs(space - target); });
        characters[*nearest] = U'\n';
        // A space that has been used must go, or a later cut could choose it again and leave one
        // line too few.
        spaces.erase(nearest);
    }
    return Engine::Unicode::Encode(characters);
}

}  // namespace Pelmar::Utility::StringUtilityExtensions
