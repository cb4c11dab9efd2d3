#pragma once

#include "pictures/mosaic/Site.hpp"

namespace Pelmar::Tools::Pictures {

/// The gems that close the gaps between rows.
struct GapStyle {
    float smallest = 1;  ///< Diameters of round gems.
    float largest = 1;
    Cut cut = Cut::brillant;  ///< Taken in place of a round gem where it covers more.
};

/// Lays uncoloured gems in the site's gaps, the widest gap first, each gem as large as its gap allows.
void FillGaps(const Site& site, const GapStyle& style);

/// Lets the round slots from index `first` on shift and swell a little, into whatever room is left beside them.
void Swell(const Site& site, std::size_t first);

}  // namespace Pelmar::Tools::Pictures
