/*
 * Measures each cut once, at unit size, and answers questions of reach, distance and overlap from
 * those tables. Slot methods turn a direction or point into the cut's own axes, look it up and
 * scale the result by the slot's size. Round gems are treated as circles. The overlap test goes
 * from bounding circles to a search for a separating side, so the dear step runs only for close
 * pairs of other cuts.
 */
#include "pictures/mosaic/Slot.hpp"

#include <algorithm>
#include <array>

namespace Pelmar::Tools::Pictures {
namespace {

constexpr int kHullDirections = 32;
constexpr int kReachSamples = 512;

/// The measures of a cut whose longer side is 1.
struct Footprint {
    std::array<Vec, kHullDirections> normals{};
    std::array<float, kHullDirections> offsets{};
    std::array<float, kReachSamples + 1> reaches{};
    Polyline extremes;
    float radius = 0;
    float area = 0;
};

/// Orders directions round the circle like an angle, from 0 to 4, without trigonometry.
float QuickAngle(Vec direction) {
    // (0, -1) gives 0, (1, 0) gives 1, (0, 1) gives 2 and (-1, 0) gives 3. A zero vector would
    // divide by zero.
    const float rise = direction.y / (std::abs(direction.x) + std::abs(direction.y));
    return direction.x >= 0 ? 1 + rise : 3 - rise;
}

// Undoes QuickAngle(): 2.5 gives a rise of 0.5 and x of -0.5, normalised to about (-0.71, 0.71).
Vec FromQuickAngle(float angle) {
    const float rise = angle <= 2 ? angle - 1 : 3 - angle;
    return glm::normalize(Vec((1 - std::abs(rise)) * (angle <= 2 ? 1 : -1), rise));
}

Footprint Measure(Cut cut) {
    const Polyline& outline = CutOutline(cut);
    const auto extreme = [&](Vec direction) {
        return *std::ranges::max_element(outline, {}, [&](Vec point) { return glm::dot(point, direction); });
    };
    Footprint footprint;
    for (int i = 0; i < kHullDirections; ++i) {
        const Vec normal = Heading(kTurn * i / kHullDirections);
        footprint.normals[i] = normal;
        footprint.offsets[i] = glm::dot(extreme(normal), normal);
        // Takes 16 of the 32 directions; neighbours may find the same corner, so points can
        // repeat.
        if (i % 2 == 0) footprint.extremes.push_back(extreme(normal));
    }
    // One sample more than there are steps: the last repeats the first direction, so Reach() can
    // blend across the end of the circle.
    for (int i = 0; i <= kReachSamples; ++i) {
        const Vec direction = FromQuickAngle(4.0F * i / kReachSamples);
        footprint.reaches[i] = glm::dot(extreme(direction), direction);
    }
    Vec previous = outline.back();
    for (const Vec point : outline) {
        footprint.radius = std::max(footprint.radius, glm::length(point));
        // Adds the signed triangle between the origin and each edge. Starting from the last point
        // closes the outline.
        footprint.area += glm::dot(Left(previous), point) / 2;
        previous = point;
    }
    return footprint;
}

const Footprint& FootprintOf(Cut cut) {
    static const auto footprints = [] {
        std::array<Footprint, kCuts.size()> all;
        std::ranges::transform(kCuts, all.begin(), Measure);
        return all;
    }();
    // Indexed by the enum's value, so kCuts must list the cuts in that order, starting from 0.
    return footprints[static_cast<int>(cut)];
}

Vec ToSprite(const Slot& slot, Vec direction) {
    // The sprite's x axis is -Left(up) and its y axis is up, which must have unit length.
    return {-glm::dot(direction, Left(slot.up)), glm::dot(direction, slot.up)};
}

Vec FromSprite(const Slot& slot, Vec direction) {
    return slot.up * direction.y - Left(slot.up) * direction.x;
}

bool SideSeparates(const Slot& slot, const Slot& other, float gap) {
    const Footprint& footprint = FootprintOf(slot.cut);
    const Vec offset = ToSprite(slot, other.centre - slot.centre);
    for (int i = 0; i < kHullDirections; ++i) {
        // What lies beyond this side once the gap is taken off: an offset of 1.2, a side at 0.5
        // and a gap of 0.07 leave 0.63, and the other gem may reach back no farther than that.
        const float room = glm::dot(offset, footprint.normals[i]) - footprint.offsets[i] * slot.size - gap;
        if (room > 0 && room >= other.Reach(-FromSprite(slot, footprint.normals[i]))) return true;
    }
    return false;
}

}  // namespace

void Slot::Aim(Vec direction) {
    // A navette is aimed by its length, which lies across its sprite's up direction.
    up = cut == Cut::navette ? Left(direction) : direction;
}

float Slot::Area() const {
    return FootprintOf(cut).area * size * size;
}

float Slot::Radius() const {
    return FootprintOf(cut).radius * size;
}

float Slot::Reach(Vec direction) const {
    if (Round()) return Radius();
    const float sample = QuickAngle(ToSprite(*this, direction)) * (kReachSamples / 4.0F);
    // An angle of exactly 4 would give index 512, and index + 1 would then run off the table.
    const int index = std::min(static_cast<int>(sample), kReachSamples - 1);
    const auto& reaches = FootprintOf(cut).reaches;
    return glm::mix(reaches[index], reaches[index + 1], sample - index) * size;
}

Polyline Slot::Extremes() const {
    return Frame{centre, -Left(up) * size, up * size}(FootprintOf(cut).extremes);
}

float Slot::Distance(Vec point) const {
    if (Round()) return glm::distance(point, centre) - Radius();
    const Footprint& footprint = FootprintOf(cut);
    const Vec local = ToSprite(*this, point - centre);
    // The greatest distance over all side planes is negative inside the hull. Off a corner it can
    // fall short of the true distance, which errs towards keeping gems apart.
    float distance = -kFar;
    for (int i = 0; i < kHullDirections; ++i) {
        distance = std::max(distance, glm::dot(local, footprint.normals[i]) - footprint.offsets[i] * size);
    }
    return distance;
}

bool Slot::Clears(const Slot& other, float gap) const {
    if (glm::distance(centre, other.centre) >= Radius() + other.Radius() + gap) return true;
    if (Round()) return other.Distance(centre) >= Radius() + gap;
    if (other.Round()) return Distance(other.centre) >= other.Radius() + gap;
    // Both gems offer their sides, as the separating one may belong to either.
    return SideSeparates(*this, other, gap) || SideSeparates(other, *this, gap);
}

bool Slot::Straddles(const Wall& wall) const {
    constexpr float kTolerance = 2e-3F;
    if (std::abs(wall.Distance(centre)) > kTolerance) return false;
    // Being its own mirror image is tested by equal reach in each direction and its reflection,
    // within a tolerance that grows with size.
    return std::ranges::all_of(FootprintOf(cut).normals, [&](Vec direction) {
        return std::abs(Reach(direction) - Reach(wall.Reflect(direction))) <= kTolerance * size;
    });
}

Slot Slot::Moved(const Frame& frame) const {
    // The frame may scale, so `up` is normalised again and the scale goes into the size.
    return {cut, color, frame(centre), glm::normalize(frame.Direction(up)), size * frame.Scale()};
}

float Elongation(Cut cut) {
    // Weight is taken as area, which grows with the square of the size: a cut with half the round
    // area gets about 1.41. The minimum keeps the result from falling below 1.
    return std::sqrt(FootprintOf(Cut::brillant).area /
                     std::min(FootprintOf(cut).area, FootprintOf(Cut::brillant).area));
}

}  // namespace Pelmar::Tools::Pictures
