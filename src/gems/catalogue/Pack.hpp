#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmar::Gems {

class GemInfos;

/// The sets in which gems are offered.
enum class PACK { vorlin, vorlinSpecial, kalder, kalderSpecial, orvekWhite, orvekBlack };

/// The text by which the catalogue and the saves name the pack.
std::string_view PackName(PACK pack);

namespace PackExtensions {

using ShapeGroups = std::vector<std::pair<std::string, std::vector<const GemInfos*>>>;

/// In catalogue order.
std::vector<const GemInfos*> Gems(PACK pack);
/// By shape name, the shapes in the order of their first gem.
ShapeGroups PerShape(PACK pack);

}  // namespace PackExtensions
}  // namespace Pelmar::Gems
