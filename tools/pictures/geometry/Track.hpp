#pragma once

#include <vector>

#include "pictures/geometry/Plane.hpp"

namespace Pelmar::Tools::Pictures {

/// A polyline measured along its length. A closed one wraps around; an open one stops at its ends.
class Track {
public:
    explicit Track(Polyline points);

    [[nodiscard]] float Length() const { return distances_.back(); }
    [[nodiscard]] bool Closed() const { return closed_; }
    [[nodiscard]] Vec At(float distance) const;
    /// The direction of travel, averaged over `reach` on either side.
    [[nodiscard]] Vec Direction(float distance, float reach) const;
    /// The angle by which the track turns between `reach` before and `reach` after.
    [[nodiscard]] float Bend(float distance, float reach) const;

private:
    Polyline points_;
    std::vector<float> distances_;
    bool closed_;
};

}  // namespace Pelmar::Tools::Pictures
