#pragma once

#include <vector>

#include "pictures/geometry/Plane.hpp"

namespace Pelmar::Tools::Pictures {

/// A mirror line, and the side of it on which stones are laid.
struct Wall {
    Vec point;
    Vec normal;

    [[nodiscard]] float Distance(Vec to) const { return glm::dot(to - point, normal); }
    [[nodiscard]] Vec Project(Vec from) const { return from - normal * Distance(from); }
    [[nodiscard]] Vec Reflect(Vec direction) const { return direction - normal * (2 * glm::dot(direction, normal)); }
};

/// The symmetry of a kaleidoscope. Stones are laid in the one sector between its walls and copied to the others.
struct Symmetry {
    int folds = 0;  ///< 0 for none, 1 for a mirror, n for a rosette of n mirrored petals.
    Vec centre{0, 0};
    float bearing = 0;  ///< Of the first mirror line.

    /// The maps from the sector to each of its copies, the identity first.
    [[nodiscard]] std::vector<Frame> Images() const;
    [[nodiscard]] std::vector<Wall> Walls() const;
    /// A box around the part of the sector that lies in `whole`.
    [[nodiscard]] Box Sector(const Box& whole) const;

    bool operator==(const Symmetry&) const = default;
};

}  // namespace Pelmar::Tools::Pictures
