#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "gems/catalogue/Cut.hpp"

namespace Pelmar::Tools {

/// The plane of the points p with dot(normal, p) == distance. The stone lies behind it.
struct Facet {
    glm::vec3 normal;
    float distance;
};

/// A cut as a solid, in the units of CutOutline(), with its girdle at z = 0 and its table facing +z.
struct Faceting {
    /// The facets seen from above on the right half of the stone; the left half mirrors them. Unlike the body, this
    /// follows the heart's cleft.
    std::vector<Facet> crown;
    /// The convex solid within which light bounces.
    std::vector<Facet> body;
    float refractiveIndex;
};

Faceting FacetingOf(Cut cut);

}  // namespace Pelmar::Tools
