#pragma once

#include <vector>

#include "pictures/geometry/Field.hpp"
#include "pictures/geometry/Symmetry.hpp"
#include "pictures/mosaic/Mosaic.hpp"

namespace Pelmar::Tools::Pictures {

/// Where one layer may lay its gems: on free ground of the mosaic, inside its room, between the walls.
struct Site {
    Mosaic& mosaic;
    const Field& room;  ///< Positive where the layer shows.
    std::vector<Wall> walls;

    [[nodiscard]] bool InRoom(const Slot& slot) const;
    [[nodiscard]] bool Admits(const Slot& slot) const;
    /// The radius of the largest round gem admitted at the point, or `limit` if that is less.
    [[nodiscard]] float Clearance(Vec point, float limit) const;
    /// The wall that the point lies on, if any.
    [[nodiscard]] const Wall* WallAt(Vec point) const;
};

}  // namespace Pelmar::Tools::Pictures
