#pragma once

#include <vector>

#include "pictures/geometry/Field.hpp"
#include "pictures/geometry/Plane.hpp"

namespace Pelmar::Tools::Pictures {

/// An area of the plane: the union of closed curves, less the holes.
struct Shape {
    std::vector<Polyline> parts;
    std::vector<Polyline> holes;

    [[nodiscard]] Box Bounds() const;
    [[nodiscard]] bool Contains(Vec point) const;
    /// The union of this shape's images.
    [[nodiscard]] Shape Repeated(const std::vector<Frame>& images) const;
    /// The distance to the outline over `box`: positive inside, negative outside.
    [[nodiscard]] Field Depth(const Box& box) const;
};

}  // namespace Pelmar::Tools::Pictures
