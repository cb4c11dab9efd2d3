#pragma once

#include "pictures/drawing/Drawing.hpp"
#include "pictures/mosaic/Site.hpp"

namespace Pelmar::Tools::Pictures {

/// Paves the site with uncoloured gems: rows along the contours of `outline`, the fill's further rows, then the gaps.
/// `grain` and `smallest` are diameters.
void Pave(const Site& site, const Field& outline, const Fill& fill, float grain, float smallest);

/// The colour of the fill's gem at a point that lies `depth` inside its shape.
[[nodiscard]] Color ColorAt(const Fill& fill, float grain, Vec point, float depth);

/// How deep the fill's first `rows` rows reach.
[[nodiscard]] float RowsDepth(const Fill& fill, float grain, int rows);

}  // namespace Pelmar::Tools::Pictures
