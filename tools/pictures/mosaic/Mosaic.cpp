/*
 * Keeps the laid slots in one list and files each slot's index in every grid cell that the box
 * round its bounding circle overlaps, so that a query reads only the cells near it. Add() files a
 * slot by way of Replace(), and Lift() undoes the filing but leaves the list entry, so indices
 * stay stable. The free functions compare small sets of slots directly, without the grid.
 */
#include "pictures/mosaic/Mosaic.hpp"

#include <algorithm>

namespace Pelmar::Tools::Pictures {
namespace {

constexpr float kIndexCell = 3;

}  // namespace

Mosaic::Mosaic(const Box& bounds)
    : origin_(bounds.min),
      cellCounts_(glm::ivec2(bounds.Size() / kIndexCell) + 1),
      cells_(cellCounts_.x * cellCounts_.y) {}

template <typename Visit>
void Mosaic::ForEachCell(Vec centre, float radius, Visit visit) const {
    // Points outside the bounds are clamped to the border cells, so slots and queries out there
    // still meet.
    const auto cell = [&](Vec point) {
        return glm::clamp(glm::ivec2((point - origin_) / kIndexCell), glm::ivec2(0), cellCounts_ - 1);
    };
    const glm::ivec2 first = cell(centre - radius);
    const glm::ivec2 last = cell(centre + radius);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) visit(y * cellCounts_.x + x);
    }
}

void Mosaic::Add(const Slot& slot) {
    slots_.emplace_back();
    Replace(slots_.size() - 1, slot);
}

bool Mosaic::Fits(const Slot& slot, float gap) const {
    bool fits = true;
    ForEachCell(slot.centre, slot.Radius() + gap, [&](int cell) {
        for (const std::size_t index : cells_[cell]) fits = fits && slot.Clears(slots_[index], gap);
    });
    return fits;
}

float Mosaic::Clearance(Vec point, float limit) const {
    // The gap is added for the search and taken off at the end: a gem 0.5 away leaves a radius of
    // 0.43.
    float distance = limit + kGap;
    ForEachCell(point, distance, [&](int cell) {
        for (const std::size_t index : cells_[cell]) {
            const Slot& slot = slots_[index];
            // The circle test spares the dearer hull distance for slots that are no nearer than
            // the best so far.
            if (glm::distance(point, slot.centre) - slot.Radius() < distance) {
                distance = std::min(distance, slot.Distance(point));
            }
        }
    });
    return distance - kGap;
}

// Finds the cells from the slot as it is now, so it must run before Replace() overwrites it, or
// stale entries stay behind.
void Mosaic::Lift(std::size_t index) {
    ForEachCell(slots_[index].centre, slots_[index].Radius(), [&](int cell) { std::erase(cells_[cell], index); });
}

void Mosaic::Replace(std::size_t index, const Slot& slot) {
    slots_[index] = slot;
    ForEachCell(slot.centre, slot.Radius(), [&](int cell) { cells_[cell].push_back(index); });
}

bool Apart(std::span<const Slot> slots) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (!slots[i].Clears(slots[j], Mosaic::kGap)) return false;
        }
    }
    return true;
}

bool Occupies(std::span<const Slot> slots, Vec centre) {
    constexpr float kSamePlace = 0.02F;
    return std::ranges::any_of(slots,
                               [&](const Slot& slot) { return glm::distance(slot.centre, centre) < kSamePlace; });
}

std::vector<Slot> Orbit(const Slot& slot, std::span<const Frame> images) {
    std::vector<Slot> orbit;
    for (const Frame& image : images) {
        // Images are told apart by centre alone, and the first one at a place is kept.
        if (!Occupies(orbit, image(slot.centre))) orbit.push_back(slot.Moved(image));
    }
    return orbit;
}

}  // namespace Pelmar::Tools::Pictures
