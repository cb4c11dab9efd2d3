/*
 * Chooses each next ink by score. Take weighs the demanded inks, those already used and the
 * palette in one fresh cut, and records the winner in taken_, which Contrast reads on later calls.
 * Merit draws a random number for each candidate, so the inks follow from the recipe and the order
 * of the calls.
 */
#include "pictures/drawing/InkPot.hpp"

#include <algorithm>

namespace Pelmar::Tools::Pictures {

InkPot::InkPot(const MandalaRecipe& recipe) : palette_(recipe.palette), demanded_(recipe.inks), random_(recipe.seed) {}

bool InkPot::OnlyBeadsLeft() const {
    // Also true when nothing is demanded any more.
    return std::ranges::all_of(demanded_, [](const Ink& ink) { return ink.cut == Cut::brillant; });
}

float InkPot::Contrast(Color color, std::size_t latest) const {
    constexpr float kDistinct = 0.3F;
    float contrast = kDistinct;
    for (const Ink& ink : std::span(taken_).last(std::min(latest, taken_.size()))) {
        contrast = std::min(contrast, Difference(color, ink.color));
    }
    return contrast;
}

float InkPot::Merit(const Ink& ink) {
    constexpr float kChance = 0.08F;
    constexpr float kBalance = 0.06F;
    // Colours are spread over the whole mandala: those with much left to do go first, those much used wait.
    const auto alike = [&](const Ink& other) { return Difference(other.color, ink.color) < 0.15F; };
    const auto due = std::ranges::count_if(demanded_, alike) - std::ranges::count_if(taken_, alike);
    return Contrast(ink.color, 1) + Contrast(ink.color, 2) + kBalance * due + kChance * (random_() % 100) / 100;
}

Color InkPot::Ground() const {
    // With contrasts of 0.25 the usual ground scores 0.375 + 0.12 = 0.495 and beats a colour at
    // the full 0.3, which scores 0.45; with 0.2 it gets 0.42 and loses. The palette must not be
    // empty.
    constexpr float kUsualGroundBonus = 0.12F;
    return std::ranges::max(palette_, {}, [&](Color color) {
        return Contrast(color, 2) + Contrast(color, 4) / 2 + (color == palette_.back() ? kUsualGroundBonus : 0);
    });
}

Ink InkPot::Take(std::span<const Cut> cuts) {
    // Each new ink is one more step to paint, so an old one is favoured.
    constexpr float kDemandedBonus = 10;
    constexpr float kReuseBonus = 0.04F;
    Ink best{};
    float most = -kFar;
    const auto consider = [&](const Ink& ink, float bonus) {
        if (std::ranges::find(cuts, ink.cut) == cuts.end()) return;
        if (const float merit = Merit(ink) + bonus; merit > most) {
            most = merit;
            best = ink;
        }
    };
    for (const Ink& ink : demanded_) consider(ink, kDemandedBonus);
    for (const Ink& ink : taken_) consider(ink, kReuseBonus);
    // This cut is one of those asked for, so a palette with colours in it yields an ink even if
    // nothing else suits. `cuts` must not be empty.
    const Cut fresh = cuts[random_() % cuts.size()];
    for (const Color color : palette_) consider({fresh, color}, 0);

    // Duplicates of the ink go too: one use meets them all.
    std::erase_if(demanded_, [&](const Ink& ink) { return ink.cut == best.cut && ink.color == best.color; });
    taken_.push_back(best);
    return best;
}

Color InkPot::TakeBeads() {
    constexpr Cut kRound[] = {Cut::brillant};
    return Take(kRound).color;
}

}  // namespace Pelmar::Tools::Pictures
