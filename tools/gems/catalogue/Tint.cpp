/*
 * Turns the tone, glare and flash of a texel into a gem's colour. A ramp is derived from one body
 * colour, and shading blends the bottom and top ramps by height, shifts the result by the rainbow
 * flash and lays white glare over it. The average uses the same ramps with fixed weights.
 */
#include "gems/catalogue/Tint.hpp"

#include <glm/common.hpp>
#include <glm/exponential.hpp>

#include <algorithm>

namespace Pelmar::Tools {

Ramp Ramp::Of(glm::vec3 body) {
    const float peak = std::max({body.r, body.g, body.b});
    const float palest = std::min({body.r, body.g, body.b});
    // The strongest channel becomes 1 and so survives the power below while the others sink: (1,
    // 0.5, 0.5) gives a deep of about (0.4, 0.07, 0.07). At least one channel must be above zero.
    const glm::vec3 hue = body / peak;
    // Light that goes further through the stone loses more of the colours that the stone absorbs.
    const glm::vec3 deep = glm::pow(hue, glm::vec3(1.7f + 1.6f * palest)) * peak * (0.13f + 0.27f * peak * peak);
    const glm::vec3 bright = 1.f - 0.76f * glm::pow(1.f - body, glm::vec3(2.4f));
    return {deep, body, bright};
}

glm::vec3 Ramp::At(float tone) const {
    return tone < 0.5f ? glm::mix(deep, body, 2 * tone) : glm::mix(body, bright, 2 * tone - 1);
}

glm::vec3 Tint::Shade(float tone, float glare, float flash, float height) const {
    constexpr glm::vec3 kWarmFlash(0.5f, -0.12f, -0.6f), kCoolFlash(-0.6f, -0.16f, 0.5f);
    const float towardsTop = glm::smoothstep(0.25f, 0.75f, height);
    glm::vec3 color = glm::mix(bottom.At(tone), top.At(tone), towardsTop);
    // A flash of 0.5 adds nothing. The sum can leave the range from 0 to 1, hence the clamp before
    // the glare.
    color += fire * (kWarmFlash * std::max(2 * flash - 1, 0.f) + kCoolFlash * std::max(1 - 2 * flash, 0.f));
    return glm::mix(glm::clamp(color, 0.f, 1.f), glm::vec3(1), glare);
}

glm::vec3 Tint::Average() const {
    constexpr float kMeanGlare = 0.04f;
    const auto mean = [](const Ramp& ramp) { return 0.2f * ramp.deep + 0.62f * ramp.body + 0.18f * ramp.bright; };
    return glm::mix((mean(top) + mean(bottom)) / 2.f, glm::vec3(1), kMeanGlare);
}

glm::vec3 Rgb(std::uint32_t hex) {
    return glm::vec3(hex >> 16, (hex >> 8) & 0xFF, hex & 0xFF) / 255.f;
}

}  // namespace Pelmar::Tools
