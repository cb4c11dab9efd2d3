/*
 * Builds the copies, walls and bounding box of one kaleidoscope sector, which runs clockwise from
 * the first mirror line over half a turn divided by the folds.
 */
#include "pictures/geometry/Symmetry.hpp"

namespace Pelmar::Tools::Pictures {

std::vector<Frame> Symmetry::Images() const {
    if (folds == 0) return {Frame{}};
    const Frame toLocal = Frame::At({0, 0}, 1, -bearing) * Frame::At(-centre);
    const Frame mirror{.xAxis = {-1, 0}};
    std::vector<Frame> images;
    for (int fold = 0; fold < folds; ++fold) {
        const Frame turned = Frame::At(centre, 1, bearing + kTurn * fold / folds);
        images.push_back(turned * toLocal);
        // The mirror flips x about the local up axis, so it must act between toLocal and the turn;
        // three folds give six images.
        images.push_back(turned * mirror * toLocal);
    }
    return images;
}

std::vector<Wall> Symmetry::Walls() const {
    std::vector<Wall> walls;
    if (folds >= 1) walls.push_back({centre, -Left(Heading(bearing))});
    // With one fold this would repeat the first wall, as bearing plus kPi is the same line.
    if (folds >= 2) walls.push_back({centre, Left(Heading(bearing + kPi / folds))});
    return walls;
}

Box Symmetry::Sector(const Box& whole) const {
    if (folds == 0) return whole;
    constexpr int kArcPoints = 16;
    const float radius = glm::length(glm::max(whole.max - centre, centre - whole.min));
    Box sector;
    sector.Add(centre);
    for (int i = 0; i <= kArcPoints; ++i) sector.Add(centre + Heading(bearing + kPi / folds * i / kArcPoints) * radius);
    return sector.Within(whole);
}

}  // namespace Pelmar::Tools::Pictures
