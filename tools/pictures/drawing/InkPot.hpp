#pragma once

#include <random>
#include <span>
#include <vector>

#include "pictures/drawing/Mandala.hpp"

namespace Pelmar::Tools::Pictures {

/// Hands out a mandala's inks: those that it must use first, and never two like colours running if it can help it.
class InkPot {
public:
    explicit InkPot(const MandalaRecipe& recipe);

    /// How many of the inks that the recipe demands are yet to be taken.
    [[nodiscard]] std::size_t Left() const { return demanded_.size(); }
    [[nodiscard]] bool OnlyBeadsLeft() const;
    Ink Take(std::span<const Cut> cuts);
    /// The colour of a string of round gems.
    Color TakeBeads();
    /// A colour against which the latest inks stand out.
    [[nodiscard]] Color Ground() const;

private:
    [[nodiscard]] float Contrast(Color color, std::size_t latest) const;
    [[nodiscard]] float Merit(const Ink& ink);

    std::vector<Color> palette_;
    std::vector<Ink> demanded_;
    std::vector<Ink> taken_;
    std::mt19937 random_;
};

}  // namespace Pelmar::Tools::Pictures
