/*
 * Decides where a gem may lie from three limits: the room field, the walls and the gems already
 * laid. Admits() judges a given slot and Clearance() finds a radius for a point, and both ask the
 * mosaic last. Neither changes it.
 */
#include "pictures/mosaic/Site.hpp"

#include <algorithm>

namespace Pelmar::Tools::Pictures {
namespace {

constexpr float kOnWall = 1e-3F;

}  // namespace

bool Site::InRoom(const Slot& slot) const {
    // Corners may stick out a little, or no square gem could follow a curve.
    const float overhang = 0.12F * slot.size;
    const float depth = room.At(slot.centre);
    // Settles the matter for round gems; other cuts get a second chance by their outline points.
    if (depth >= slot.Radius() - overhang) return true;
    if (slot.Round() || depth <= 0) return false;
    return std::ranges::all_of(slot.Extremes(), [&](Vec point) { return room.At(point) >= -overhang; });
}

bool Site::Admits(const Slot& slot) const {
    const auto respects = [&](const Wall& wall) {
        // Half a gap on this side and half on the mirrored side make one whole gap.
        return wall.Distance(slot.centre) >= slot.Reach(-wall.normal) + Mosaic::kGap / 2 || slot.Straddles(wall);
    };
    return std::ranges::all_of(walls, respects) && InRoom(slot) && mosaic.Fits(slot);
}

float Site::Clearance(Vec point, float limit) const {
    float clearance = std::min(limit, room.At(point));
    for (const Wall& wall : walls) {
        const float distance = wall.Distance(point);
        // A wall through the point itself sets no limit, since a round gem centred there straddles
        // it.
        if (std::abs(distance) > kOnWall) clearance = std::min(clearance, distance - Mosaic::kGap / 2);
    }
    return clearance > 0 ? mosaic.Clearance(point, clearance) : clearance;
}

const Wall* Site::WallAt(Vec point) const {
    const auto found =
        std::ranges::find_if(walls, [&](const Wall& wall) { return std::abs(wall.Distance(point)) <= kOnWall; });
    return found == walls.end() ? nullptr : &*found;
}

}  // namespace Pelmar::Tools::Pictures
