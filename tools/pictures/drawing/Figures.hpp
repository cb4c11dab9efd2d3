#pragma once

#include "pictures/drawing/Words.hpp"
#include "pictures/geometry/Shape.hpp"

namespace Pelmar::Tools::Pictures {

/// Reads the rest of a line such as "circle 0,0 9 + box 0,9 4 8 - star 0,0 5 2 5" and moves it by `frame`. With
/// `completeHalves`, a blob or poly that starts and ends on x = 0 is joined to its mirror image.
[[nodiscard]] Shape ReadFigures(Words& words, const Frame& frame, bool completeHalves);

}  // namespace Pelmar::Tools::Pictures
