#pragma once

#include "gems/catalogue/Cut.hpp"
#include "pictures/drawing/Color.hpp"
#include "pictures/geometry/Plane.hpp"
#include "pictures/geometry/Symmetry.hpp"

namespace Pelmar::Tools::Pictures {

/// The place of one gem. Its measures are those of the cut's convex hull.
struct Slot {
    Cut cut = Cut::brillant;
    Color color = nullptr;
    Vec centre{0, 0};
    Vec up{0, 1};    ///< Where the top of the cut's sprite points.
    float size = 1;  ///< The longer side.

    /// Turns the slot so that its point, or its length, runs along the unit vector.
    void Aim(Vec direction);

    [[nodiscard]] bool Round() const { return cut == Cut::brillant; }
    [[nodiscard]] float Area() const;
    /// Of the smallest circle about the centre that holds the gem.
    [[nodiscard]] float Radius() const;
    /// How far the gem reaches from its centre along the unit vector.
    [[nodiscard]] float Reach(Vec direction) const;
    /// A few points of the outline, its corners among them.
    [[nodiscard]] Polyline Extremes() const;
    /// Negative inside the gem.
    [[nodiscard]] float Distance(Vec point) const;
    /// Whether the two gems stay at least `gap` apart.
    [[nodiscard]] bool Clears(const Slot& other, float gap) const;
    /// Whether the gem sits astride the wall as its own mirror image.
    [[nodiscard]] bool Straddles(const Wall& wall) const;
    [[nodiscard]] Slot Moved(const Frame& frame) const;
};

/// The longer side of a gem of this cut that looks as heavy as a round one of diameter 1.
[[nodiscard]] float Elongation(Cut cut);

}  // namespace Pelmar::Tools::Pictures
