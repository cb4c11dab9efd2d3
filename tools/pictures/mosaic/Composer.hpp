#pragma once

#include <vector>

#include "pictures/drawing/Drawing.hpp"

namespace Pelmar::Tools::Pictures {

/// Sets a drawing in gems that never overlap. The slots come layer by layer, from the back to the front.
[[nodiscard]] std::vector<Slot> Compose(const Drawing& drawing);

}  // namespace Pelmar::Tools::Pictures
