#pragma once

#include <map>
#include <string_view>

#include "gems/catalogue/Catalogue.hpp"

namespace Pelmar::Tools::Pictures {

/// Pictures are coloured with kinds of stone; the cut of each slot then settles the gem.
using Color = const Stone*;

/// The colours that an alternative colour model changes.
using Recoloring = std::map<Color, Color>;

/// Null when the main pack has no stone of that name.
[[nodiscard]] Color ColorOfStone(std::string_view name);
/// How unlike two colours look; about 1 from black to white.
[[nodiscard]] float Difference(Color one, Color other);
/// 0 for a grey, about 0.25 for the most vivid.
[[nodiscard]] float Chroma(Color color);
/// The gem of the main pack, in this cut, that comes nearest to the colour.
[[nodiscard]] const CatalogueGem& GemFor(Cut cut, Color color);

}  // namespace Pelmar::Tools::Pictures
