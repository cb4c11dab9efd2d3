/*
 * Composes small drawings written as text and checks the slots that come out: how densely they
 * fill a figure, which layer wins and whether gems overlap. Draw reads the text, Compose turns the
 * drawing into slots, and CountOverlaps compares the outlines of those slots. Mandala recipes go
 * through the same composer, and the last test feeds mistaken lines to the reader alone.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "pictures/SampleDrawings.hpp"
#include "pictures/mosaic/Mosaic.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

Polyline TrueOutline(const Slot& slot) {
    return Frame::At(slot.centre, slot.size, Bearing(slot.up))(CutOutline(slot.cut));
}

/// Judges by the cuts' real outlines, which the composer itself does not use.
int CountOverlaps(const std::vector<Slot>& slots) {
    // Both orders of a pair are visited, so two gems that pierce each other can count twice; the
    // tests compare the result with 0.
    int overlaps = 0;
    for (const Slot& one : slots) {
        const Polyline outline = TrueOutline(one);
        for (const Slot& other : slots) {
            // Slots are told apart by address, so two equal slots in one place are still compared.
            // Gems further apart than the sum of their radii cannot meet, which spares them the
            // outline test.
            if (&one == &other || glm::distance(one.centre, other.centre) > one.Radius() + other.Radius()) continue;
            // A negative distance lies inside the outline, so a corner that merely touches it, at
            // 0, is no overlap.
            overlaps += std::ranges::any_of(TrueOutline(other), [&](Vec p) { return SignedDistance(outline, p) < 0; });
        }
    }
    return overlaps;
}

TEST(Composer, FillsAFigureCloselyWithoutOverlapInEveryCut) {
    constexpr float kRadius = 12;
    for (const Cut cut : kCuts) {
        SCOPED_TRACE(CutName(cut));
        const auto slots = Compose(Draw("fill red " + std::string(CutName(cut)) + " : circle 0,0 12"));
        float area = 0;
        for (const Slot& slot : slots) {
            area += slot.Area();
            EXPECT_LT(glm::length(slot.centre), kRadius);
        }
        // The circle has an area of about 452, so the gems must add up to more than about 280. The
        // bound above concerns centres, so a gem may reach over the rim.
        EXPECT_GT(area / (kPi * kRadius * kRadius), 0.62F);
        EXPECT_EQ(CountOverlaps(slots), 0);
    }
}

TEST(Composer, LaterLayersHideEarlierOnes) {
    const auto slots = Compose(Draw("fill red : box 0,0 30 30\nfill blue : circle 0,0 8\nline white : -15,12 15,12"));
    // The equality works both ways: it fails for a blue gem outside the circle and for a gem of
    // another colour left inside it.
    for (const Slot& slot : slots) EXPECT_EQ(slot.color->name == "sapphire", glm::length(slot.centre) < 8);
    EXPECT_GE(std::ranges::count(slots, ColorOfStone("diamond"), &Slot::color), 10);
    EXPECT_EQ(CountOverlaps(slots), 0);
}

TEST(Composer, AKaleidoscopeIsSymmetricGemForGem) {
    const auto slots = Compose(Draw("folds 5 {\nfill red navette : star 0,0 20 10 5\nring blue poire 6 0,0 7 5\n}"));
    for (const Frame& image : Symmetry{5}.Images()) {
        EXPECT_TRUE(std::ranges::all_of(slots, [&](const Slot& slot) { return Occupies(slots, image(slot.centre)); }));
    }
    EXPECT_EQ(CountOverlaps(slots), 0);
}

TEST(Composer, AMirroredFillIsMendedWhereOnlyOneHalfIsHidden) {
    // The blue gem hides the fill around 10,0 but not around its mirror image. A gem must
    // therefore still lie within 1 of -10,0, although its twin on the other side is covered.
    const auto slots = Compose(Draw("mirror {\nfill red : circle 0,0 20\n}\ngem blue 14 10,0"));
    EXPECT_TRUE(std::ranges::any_of(slots, [](const Slot& slot) { return slot.Distance({-10, 0}) < 1; }));
    EXPECT_EQ(CountOverlaps(slots), 0);
}

TEST(Mandala, UsesEveryInkOfItsRecipe) {
    // Emerald is among the inks but not in the palette, so a green slot points to an ink. One ink
    // per cut then means that the set of green cuts must be complete.
    MandalaRecipe recipe{.folds = 6, .palette = {ColorOfStone("ruby"), ColorOfStone("diamond")}};
    for (const Cut cut : kCuts) recipe.inks.push_back({cut, ColorOfStone("emerald")});
    for (recipe.seed = 0; recipe.seed < 4; ++recipe.seed) {
        std::set<Cut> green;
        for (const Slot& slot : Compose(DrawMandala(recipe))) {
            if (slot.color->name == "emerald") green.insert(slot.cut);
        }
        EXPECT_EQ(green.size(), kCuts.size()) << "seed " << recipe.seed;
    }
}

TEST(SourceReader, NamesTheLineOfAMistake) {
    for (const char* line : {"fill mauve : circle 0,0 9", "fill red : cercle 0,0 9 9 9", "gem red 4 1,x", "mirror {",
                             "ring red 4 0,0 9 0", "use nothing 0,0", "line red : 0,0", "fill red"}) {
        EXPECT_THAT([&] { Draw(line); }, testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("tests:2: ")))
            << line;
    }
}

}  // namespace
}  // namespace Pelmar::Tools::Pictures
