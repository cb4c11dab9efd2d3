#pragma once

#include <functional>

#include "pictures/geometry/Track.hpp"
#include "pictures/mosaic/Site.hpp"

namespace Pelmar::Tools::Pictures {

/// The gems of one row.
struct RowStyle {
    Cut cut = Cut::brillant;
    float startSize = 1;
    float endSize = 1;
    float tilt = 0;  ///< Clockwise from the direction of travel to the gems' points.
    /// When set, rules out places: it is given a point of the track and the direction of travel.
    std::function<bool(Vec, Vec)> allows;
};

/// Strings uncoloured gems along every free stretch of the track, so that each stretch is filled evenly to both ends.
void LayRow(const Site& site, const Track& track, const RowStyle& style);

}  // namespace Pelmar::Tools::Pictures
