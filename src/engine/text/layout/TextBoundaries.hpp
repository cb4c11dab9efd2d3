#pragma once

#include <string_view>
#include <vector>

/// Where a text may be divided, by the rules of Unicode. Each result has an entry for the place before every code point
/// and one for the end of the text.
namespace Pelmar::Engine::TextBoundaries {

/// Between what a reader takes for single characters: where a caret may stand.
std::vector<bool> Characters(std::u32string_view text);
std::vector<bool> Words(std::u32string_view text);
/// Where a new line may begin.
std::vector<bool> Lines(std::u32string_view text);

}  // namespace Pelmar::Engine::TextBoundaries
