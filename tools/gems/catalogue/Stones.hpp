#pragma once

#include <span>
#include <string_view>

#include "gems/catalogue/Cut.hpp"
#include "gems/catalogue/Tint.hpp"

namespace Pelmar::Tools {

/// A kind of stone. Its name and symbolism are keys of assets/texts/*/gems.json.
struct Stone {
    std::string_view name;
    std::string_view symbolism;
    std::string_view origin;
    Tint tint;
};

/// A stone that exists in one cut only, as the prize of a level.
struct SpecialStone {
    Cut cut;
    Stone stone;
};

// Saved creations hold gem ids, and an id is a stone's place in these lists: never reorder them.

/// The stones that exist in every cut: a painter's whole palette.
std::span<const Stone> CommonStones();

/// The shades in between. Each exists as a brillant and in one or two other cuts.
std::span<const Stone> RareStones();

std::span<const SpecialStone> SpecialStones();

}  // namespace Pelmar::Tools
