#pragma once

#include <glm/vec2.hpp>

#include <array>

#include "gems/art/CutFrames.hpp"
#include "gems/generator/Studio.hpp"

namespace Pelmar::Tools {

struct RenderedCut {
    CutFrames frames;
    /// The hottest spot of each frame, in the units of CutOutline().
    std::array<glm::vec2, kFrameCount> highlights;
};

/// Traces a cut and exposes it so that every cut and frame has the same spread of tones.
RenderedCut RenderCut(Cut cut, const Studio& studio);

}  // namespace Pelmar::Tools
