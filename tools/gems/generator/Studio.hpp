#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

#include "gems/art/CutFrames.hpp"

namespace Pelmar::Tools {

using PerFrame = std::array<float, kFrameCount>;

/// The light round a stone through one turn: a dim dome crossed by dark bands, broad lamps and tiny hot ones. The dome
/// and the broad lamps only sway, so that one frame fades smoothly into the next; the hot lamps go right round.
class Studio {
public:
    Studio();

    /// Adds to `sum` the light that arrives from a direction in each frame, times `weight`.
    void Gather(glm::vec3 direction, float weight, PerFrame& sum) const;

private:
    std::vector<PerFrame> table_;
};

}  // namespace Pelmar::Tools
