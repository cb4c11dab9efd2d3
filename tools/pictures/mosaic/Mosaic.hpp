#pragma once

#include <span>
#include <vector>

#include "pictures/mosaic/Slot.hpp"

namespace Pelmar::Tools::Pictures {

/// The slots laid so far, indexed by place.
class Mosaic {
public:
    /// The paper left between neighbours when they are laid. Copies by symmetry may come closer by rounding.
    static constexpr float kGap = 0.07F;

    /// Slots may lie outside `bounds`; finding them is then slower.
    explicit Mosaic(const Box& bounds);

    [[nodiscard]] const std::vector<Slot>& Slots() const { return slots_; }
    void Add(const Slot& slot);
    [[nodiscard]] bool Fits(const Slot& slot, float gap = kGap) const;
    /// The radius of the largest round gem that fits at the point, or `limit` if that is less.
    [[nodiscard]] float Clearance(Vec point, float limit) const;

    /// Takes a slot out of the way of Fits() and Clearance() until Replace() puts one in its place.
    void Lift(std::size_t index);
    void Replace(std::size_t index, const Slot& slot);

private:
    template <typename Visit>
    void ForEachCell(Vec centre, float radius, Visit visit) const;

    Vec origin_;
    glm::ivec2 cellCounts_;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<Slot> slots_;
};

/// Whether no two of the slots touch.
[[nodiscard]] bool Apart(std::span<const Slot> slots);
/// Whether one of the slots is centred there, but for rounding.
[[nodiscard]] bool Occupies(std::span<const Slot> slots, Vec centre);
/// The images of a slot, less those that fall on one another.
[[nodiscard]] std::vector<Slot> Orbit(const Slot& slot, std::span<const Frame> images);

}  // namespace Pelmar::Tools::Pictures
