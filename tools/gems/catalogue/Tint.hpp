#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace Pelmar::Tools {

/// The colours of a stone's darkest, middling and brightest facets, in sRGB from 0 to 1.
struct Ramp {
    glm::vec3 deep, body, bright;

    /// The ramp of a stone of one colour: richer in its depths, paler where the light is strong.
    static Ramp Of(glm::vec3 body);

    glm::vec3 At(float tone) const;
};

/// What turns a colourless cut into a gem. The game's gem shaders do the same sums as Shade().
struct Tint {
    Ramp top, bottom;  // equal but for stones of two colours
    float fire = 0;    // how much of the cut's rainbow flashes shows, from 0 to 1

    /// The colour of a texel of CutFrames, `height` being 0 at the bottom of the sprite and 1 at its top.
    glm::vec3 Shade(float tone, float glare, float flash, float height) const;

    /// The colour of the gem from afar. It is the same in every cut, as all share one spread of tones.
    glm::vec3 Average() const;
};

/// 0xRRGGBB as sRGB from 0 to 1.
glm::vec3 Rgb(std::uint32_t hex);

}  // namespace Pelmar::Tools
