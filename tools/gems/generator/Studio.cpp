/*
 * Holds the light that reaches a stone from each direction, for all frames at once. The
 * constructor poses the lamps and dark bands for one frame at a time and stores the light they
 * give in a table over the sphere. Gather() then only interpolates in that table, so tracing never
 * evaluates a lamp. Both must use the same mapping between directions and table cells.
 */
#include "gems/generator/Studio.hpp"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Pelmar::Tools {
namespace {

constexpr int kTableSide = 256;

struct Lamp {
    float azimuth, elevation, radius;  // degrees
    float power;
    bool orbits;
};

// The orbiting lamps are narrow and strong, and go once round the stone; the broad ones only sway
// with the bands.
constexpr Lamp kLamps[] = {{0, 56, 30, 3.8f, false},   {125, 66, 20, 4.2f, false}, {215, 42, 28, 3.2f, false},
                           {290, 66, 19, 3.6f, false}, {70, 25, 26, 2.4f, false},  {170, 80, 7, 7, true},
                           {40, 72, 5.5f, 14, true},   {250, 50, 7, 16, true}};

glm::vec3 Direction(float azimuth, float elevation) {
    return {std::cos(azimuth) * std::cos(elevation), std::sin(azimuth) * std::cos(elevation), std::sin(elevation)};
}

/// The studio in one frame.
class Pose {
public:
    explicit Pose(int frame) {
        constexpr float kSway = glm::radians(11.f), kTwist = glm::radians(14.f);
        // The phase makes one whole turn over the frames, so the last leads back into the first.
        const float phase = glm::two_pi<float>() * static_cast<float>(frame) / kFrameCount;
        const glm::quat sway = glm::angleAxis(kSway, Direction(phase, 0)) *
                               glm::angleAxis(kTwist * std::sin(phase + 1), glm::vec3(0, 0, 1));
        bands_ = {sway * Direction(0.5f, 0), sway * Direction(2.3f, 0)};
        for (const Lamp& lamp : kLamps) {
            const float azimuth = glm::radians(lamp.azimuth), elevation = glm::radians(lamp.elevation);
            beams_.push_back(
                {lamp.orbits ? Direction(azimuth + phase, elevation) : sway * Direction(azimuth, elevation),
                 std::cos(glm::radians(lamp.radius)), lamp.power});
        }
    }

    float LightFrom(glm::vec3 way) const {
        float light = way.z > 0 ? 0.04f + 0.46f * way.z : 0.05f - 0.1f * way.z;
        // The light leans to one side: the factor runs from 0.3 to 1.7 for directions at the
        // horizon.
        light *= 1 + 0.7f * (0.6f * way.x + 0.8f * way.y);
        // Without the dark bands the stones look flat.
        const float toBand =
            std::min(std::abs(glm::dot(way, bands_[0]) - 0.1f), std::abs(glm::dot(way, bands_[1]) + 0.28f));
        light *= 0.06f + 1.25f * glm::smoothstep(0.03f, 0.2f, toBand);
        // Lamps are added after the bands, which therefore never dim them. A beam falls from full
        // power on its axis to 0 at its rim: 15 degrees off the axis of the first lamp, 3.8 has
        // become about 2.1.
        for (const Beam& beam : beams_) {
            const float within = std::max(0.f, (glm::dot(way, beam.axis) - beam.rimCosine) / (1 - beam.rimCosine));
            light += beam.power * within * within;
        }
        return light;
    }

private:
    struct Beam {
        glm::vec3 axis;
        float rimCosine, power;
    };
    std::array<glm::vec3, 2> bands_;
    std::vector<Beam> beams_;
};

}  // namespace

// The table is an equal-area map of the sphere on the unit disc, with straight up in the middle.
Studio::Studio() : table_(kTableSide * kTableSide) {
    for (int frame = 0; frame < kFrameCount; ++frame) {
        const Pose pose(frame);
        for (int cell = 0; cell < kTableSide * kTableSide; ++cell) {
            const glm::vec2 disc = glm::vec2(cell % kTableSide, cell / kTableSide) * 2.f / (kTableSide - 1.f) - 1.f;
            // Cells in the corners, beyond the disc, are pulled to its rim and hold the light from
            // straight below, so interpolation near the rim has values to read.
            const float squared = std::min(glm::dot(disc, disc), 1.f);
            table_[cell][frame] = pose.LightFrom({disc * 2.f * std::sqrt(1 - squared), 1 - 2 * squared});
        }
    }
}

void Studio::Gather(glm::vec3 direction, float weight, PerFrame& sum) const {
    // Undoes the constructor's mapping for a unit vector: a horizontal one lands about 0.707 from
    // the middle.
    const glm::vec2 disc = glm::vec2(direction) / std::sqrt(std::max(2 + 2 * direction.z, 1e-6f));
    // Staying below 1 keeps the next column and row inside the table: the largest place is 254.97,
    // between cells 254 and 255.
    const glm::vec2 place = glm::clamp(disc * 0.5f + 0.5f, 0.f, 0.9999f) * (kTableSide - 1.f);
    const glm::vec2 far = glm::fract(place), near = 1.f - far;
    const PerFrame* cell = &table_[static_cast<int>(place.y) * kTableSide + static_cast<int>(place.x)];
    PerFrame light;
    for (int i = 0; i < kFrameCount; ++i) {
        light[i] = near.y * (near.x * cell[0][i] + far.x * cell[1][i]) +
                   far.y * (near.x * cell[kTableSide][i] + far.x * cell[kTableSide + 1][i]);
    }
    // Adds to the sum, so the caller clears it first and can gather several directions into it.
    for (int i = 0; i < kFrameCount; ++i) sum[i] += weight * light[i];
}

}  // namespace Pelmar::Tools
