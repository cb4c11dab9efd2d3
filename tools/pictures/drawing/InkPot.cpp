#include "pictures/drawing/InkPot.hpp"

#include <algorithm>

namespace Pelmar::Tools::Pictures {

InkPot::InkPot(const MandalaRecipe& recipe) : palette_(recipe.palette), demanded_(recipe.inks), random_(recipe.seed) {}

bool InkPot::OnlyBeadsLeft() const {
    return std::ranges::all_of(demanded_, [](const Ink& ink) { return ink.cut == Cut::brillant; });
}

float InkPot::Merit(const Ink& ink) {
    constexpr float kDistinct = 0.25F;
    constexpr float kChance = 0.08F;
    const auto contrast = [&](Color other) { return std::min(kDistinct, Difference(ink.color, other)); };
    float merit = contrast(Ground()) + kChance * (random_() % 100) / 100;
    if (!taken_.empty()) merit += contrast(taken_.back().color);
    if (taken_.size() > 1) merit += contrast(taken_[taken_.size() - 2].color) / 2;
    return merit;
}

Ink InkPot::Take(std::span<const Cut> cuts) {
    // Each new ink is one more step to paint, so an old one is favoured.
    constexpr float kDemandedBonus = 1;
    constexpr float kReuseBonus = 0.04F;
    Ink best{};
    float most = -1;
    const auto consider = [&](const Ink& ink, float bonus) {
        if (std::ranges::find(cuts, ink.cut) == cuts.end()) return;
        if (const float merit = Merit(ink) + bonus; merit > most) {
            most = merit;
            best = ink;
        }
    };
    for (const Ink& ink : demanded_) consider(ink, kDemandedBonus);
    for (const Ink& ink : taken_) consider(ink, kReuseBonus);
    const Cut fresh = cuts[random_() % cuts.size()];
    for (const Color color : palette_) consider({fresh, color}, 0);

    std::erase_if(demanded_, [&](const Ink& ink) { return ink.cut == best.cut && ink.color == best.color; });
    taken_.push_back(best);
    return best;
}

Color InkPot::TakeBeads() {
    constexpr Cut kRound[] = {Cut::brillant};
    return Take(kRound).color;
}

}  // namespace Pelmar::Tools::Pictures
