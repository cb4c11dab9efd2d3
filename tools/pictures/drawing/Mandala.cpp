/*
 * Grows a mandala outwards from its centre and wraps the result in a Drawing. MandalaGrower sets a
 * heart, then alternates ornaments and borders, and at the end hangs fringes for the inks still
 * demanded. InkPot settles cut and colour; Rosette finds the room and keeps the radius from which
 * the next step starts, so a step must place its gems before it asks for the new radius. Between
 * rings, spokes_ tells a fringe where to hang and scale_ how large the gems are.
 */
#include "pictures/drawing/Mandala.hpp"

#include <algorithm>
#include <array>
#include <random>

#include "pictures/drawing/InkPot.hpp"
#include "pictures/drawing/Rosette.hpp"
#include "pictures/geometry/Curves.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

constexpr std::array kPetalCuts{Cut::navette, Cut::poire, Cut::ovale, Cut::coeur, Cut::goutte, Cut::trillion};
constexpr std::array kSlenderCuts{Cut::navette, Cut::poire};
constexpr std::array kBandCuts{Cut::carre, Cut::rectangle, Cut::emeraude, Cut::coussin, Cut::assher, Cut::ovale};
constexpr std::array kHeartCuts{Cut::brillant, Cut::assher, Cut::coussin};
constexpr std::array kFancyCuts{Cut::assher,  Cut::carre, Cut::coeur, Cut::coussin,   Cut::emeraude, Cut::goutte,
                                Cut::navette, Cut::ovale, Cut::poire, Cut::rectangle, Cut::trillion};
constexpr float kBead = 2.5F;

class MandalaGrower {
public:
    explicit MandalaGrower(const MandalaRecipe& recipe)
        : recipe_(recipe), inks_(recipe), rosette_(recipe.folds), random_(recipe.seed * 7919 + 1) {}

    std::vector<Layer> Grow() {
        Heart();
        while (true) {
            const float inner = rosette_.Radius();
            scale_ = std::clamp(inner / kHeartRadius, kHeartScale, kLargestScale);
            // A ring is the last only when an ornament could pass the radius and few inks remain,
            // so a long list of inks carries the mandala beyond recipe_.radius.
            const bool last = inner + kOrnamentHeight > recipe_.radius && inks_.Left() <= kInksOfLastRing;
            Ornament(last);
            if (last) break;
            Ground(inner);
            Border();
        }
        while (inks_.Left() > 0) Fringe();
        return rosette_.Layers();
    }

private:
    static constexpr float kHeartRadius = 22;
    static constexpr float kHeartScale = 1.2F;
    static constexpr float kLargestScale = 2;
    static constexpr float kOrnamentHeight = 16;
    static constexpr std::size_t kInksOfLastRing = 5;

    float Bead() const { return kBead * std::sqrt(scale_); }
    int Pick(int choices) { return static_cast<int>(random_() % choices); }
    float Between(float low, float high) { return std::lerp(low, high, Pick(1000) / 999.0F); }

    /// As many spokes as leave each about `width` at `radius`.
    Spokes SpokesFor(float width, float radius) {
        // At width 5, radius 20, scale 1.2 and 8 folds, 125.7 / 6 / 8 = 2.6 rounds to 3 per fold,
        // which makes 24 spokes. A whole number per fold, and at least one, keeps the ring in step
        // with the symmetry.
        const int perFold =
            std::max(1, static_cast<int>(std::lround(kTurn * radius / (width * scale_) / recipe_.folds)));
        return {perFold * recipe_.folds, staggered_ = !staggered_};
    }

    /// A gem on the upright spoke, pointing in or out as suits its cut.
    Slot Gem(Ink ink, float size) {
        Slot slot{.cut = ink.cut, .color = ink.color, .size = size * scale_ * Elongation(ink.cut)};
        const bool drop = ink.cut == Cut::poire || ink.cut == Cut::goutte;
        slot.Aim({0, drop && Pick(3) == 0 ? -1 : 1});
        return slot;
    }

    /// The same, but a square stands on its corner.
    Slot Accent(float size) {
        // Accents are not round while another cut is demanded. Once only round gems are, or
        // nothing is, the choice widens to kCuts: kFancyCuts has no round cut, and the fringes
        // that run until no ink is left would never end.
        Slot slot = Gem(inks_.Take(inks_.OnlyBeadsLeft() ? std::span<const Cut>(kCuts) : kFancyCuts), size);
        if (slot.cut == Cut::carre || slot.cut == Cut::coussin) slot.up = Heading(kPi / 4);
        return slot;
    }

    /// A close ring of the gem round all that stands so far.
    Spokes Ring(Slot slot) {
        const float inner = rosette_.Radius() + 2 * Mosaic::kGap;
        const Spokes spokes = SpokesFor(2 * slot.Reach({1, 0}) / scale_, inner + slot.Reach({0, -1}) * 0.7F);
        // It starts 30% larger and shrinks by 1% a step, so the gems close up whatever space the
        // rounding of the spoke count left between them. Their inner ends stay on `inner`
        // throughout.
        for (slot.size *= 1.3F;; slot.size *= 0.99F) {
            slot.centre = {0, inner + slot.Reach({0, -1})};
            if (rosette_.Fits(slot, spokes)) break;
        }
        rosette_.AddGem(slot, spokes);
        return spokes;
    }

    void Beads(float size) { Ring(Gem({Cut::brillant, inks_.TakeBeads()}, size)); }

    void Ground(float inner) {
        rosette_.AddGround(
            {{Curves::Circle({0, 0}, rosette_.Radius() + 0.5F)}, {Curves::Circle({0, 0}, std::max(0.1F, inner - 1))}},
            inks_.Ground(), Bead(), {1, false});
    }

    void Heart() {
        // A square repeats with each quarter turn, so 8 or 12 folds admit the square cuts of
        // kHeartCuts, while 6 leave only the round one.
        const bool square = recipe_.folds % 4 == 0;
        rosette_.AddGem(Gem(inks_.Take(std::span(kHeartCuts).first(square ? 3 : 1)), Between(6, 10)), {1, false});
        if (Pick(2) == 0) Beads(kBead);
        const float inner = rosette_.Radius();
        const Spokes spokes = Ring(Gem(inks_.Take(kPetalCuts), Between(5.5F, 7.5F)));
        Slot second = Accent(Between(3.4F, 5));
        second.centre = {0, (inner + rosette_.Radius()) / 2};
        rosette_.Settle(second, spokes.Between());
        Ground(inner);
        Beads(kBead);
    }

    void Border() {
        const float inner = rosette_.Radius();
        if (inks_.Left() <= kInksOfLastRing && Pick(2) == 0) return Beads(Between(kBead, 3.4F));
        Slot slot = Gem(inks_.Take(Pick(3) == 0 ? kPetalCuts : kBandCuts), Between(3.2F, 4.2F));
        if (Pick(2) == 0 && std::ranges::count(kBandCuts, slot.cut) > 0) slot.Aim({1, 0});
        Ring(slot);
        Ground(inner);
    }

    void Ornament(bool last) {
        constexpr int kKinds = 4;
        // The step of 1 to 3 never lands on the present kind: after 2 comes 3, 0 or 1. The swap to
        // arches below may still repeat them.
        kind_ = (kind_ + 1 + Pick(kKinds - 1)) % kKinds;
        // Arches make the finest silhouettes, and plain petals the dullest.
        if (last && kind_ == 0 && Pick(3) > 0) kind_ = 1;
        if (kind_ == 0) Petals();
        if (kind_ == 1) Arches();
        if (kind_ == 2) Fans();
        if (kind_ == 3) Medallions();
        if (last && Pick(3) > 0) Fringe();
    }

    /// Two rows of large gems, the second in the notches of the first.
    void Petals() {
        const float inner = rosette_.Radius();
        spokes_ = Ring(Gem(inks_.Take(kPetalCuts), Between(6, 8)));
        Slot second = Accent(Between(4, 5.5F));
        second.centre = {0, (inner + rosette_.Radius()) / 2};
        // Reach is half the width, and centre.y times the pitch is the arc from spoke to spoke;
        // the gem may be no wider than that arc. At a height of 30 with 16 spokes the arc is 11.8,
        // so the reach is at most 5.9.
        second.size = std::min(second.size, second.centre.y * spokes_.Pitch() * second.size / second.Reach({1, 0}) / 2);
        // From here on the second row's spokes count, so a fringe hangs from that row.
        rosette_.Settle(second, spokes_ = spokes_.Between());
        AddSkirt(inner);
    }

    /// Strings of beads that rise to a point or a dome, with a jewel under each and one between.
    void Arches() {
        const float inner = rosette_.Radius();
        spokes_ = SpokesFor(Between(17, 24), inner + 4);
        const float foot = inner + Bead() / 2 + 3 * Mosaic::kGap;
        const float height = std::min(17 * scale_, foot * spokes_.Pitch() * Between(0.65F, 0.95F));
        // `across` runs from 0 on the spoke to 1 midway to the next, where two arches meet; `rise`
        // is the height above the foot, as a part of `height`.
        const auto at = [&](float across, float rise) {
            return Heading(spokes_.Pitch() / 2 * across) * (foot + height * rise);
        };
        const std::vector<Curves::Knot> profiles[] = {
            {{at(1, 0)}, {at(0.7F, 0.52F)}, {at(0, 1)}},
            {{at(1, 0)}, {at(0.74F, 0.42F)}, {at(0.27F, 0.72F)}, {at(0, 1.12F)}},
            {{at(1, 0)}, {at(0.62F, 0.62F)}, {at(0.25F, 0.83F)}, {at(0, 0.86F)}},
            {{at(1, 0)}, {at(0, 1.05F)}},
        };
        Polyline side = Curves::Spline(profiles[Pick(std::size(profiles))], false);
        // Half an arch is enough, since the symmetry mirrors it. It goes in before the jewels,
        // which then find their room on either side of it.
        rosette_.AddString(side, inks_.TakeBeads(), Bead(), spokes_);
        const float outer = rosette_.Radius();
        rosette_.Inscribe(Gem(inks_.Take(kPetalCuts), 10), spokes_, inner, outer - Bead());
        rosette_.Inscribe(Accent(7), spokes_.Between(), inner + Bead(), outer);

        // For the ground, the half arch is closed along its base: down the axis to one bead below
        // the foot, out to the edge at the same radius, as height * (-Bead() / height) = -Bead(),
        // and back to the start.
        side.emplace_back(0, foot - Bead());
        side.push_back(at(1, -Bead() / height));
        side.push_back(side.front());
        rosette_.AddGround(Shape{{side}}.Repeated(Symmetry{1}.Images()), inks_.TakeBeads(), Bead(), spokes_);
    }

    /// Slender gems that spring from one bead, like a lily.
    void Fans() {
        const float inner = rosette_.Radius();
        spokes_ = SpokesFor(Between(18, 23), inner + 6);
        const Ink bead{Cut::brillant, inks_.TakeBeads()};
        const Vec root = rosette_.Inscribe(Gem(bead, 3.6F), spokes_, inner, inner + 4 * scale_).centre;
        // Tries the largest size first and slides it out from the root until it fits. A blade that
        // has shrunk to the size of a bead is left out.
        const auto blade = [&](Ink ink, float size, float bearing) {
            for (Slot slot = Gem(ink, size); slot.size > Bead(); slot.size *= 0.96F) {
                slot.Aim(Heading(bearing) * (ink.cut == Cut::poire ? -1.0F : 1.0F));
                for (float reach = slot.size / 2; reach < slot.size / 2 + 3.2F * scale_; reach += 0.1F) {
                    slot.centre = root + Heading(bearing) * reach;
                    if (rosette_.Fits(slot, spokes_)) return rosette_.AddGem(slot, spokes_);
                }
            }
        };
        const Ink middle = inks_.Take(kSlenderCuts);
        blade(middle, Between(6.2F, 7.2F), 0);
        // The mirror doubles the leaning blades: one upright and two at 55 degrees make three;
        // with two at 42 and two at 84 there are five.
        const bool five = Pick(2) == 0;
        const Ink sides = inks_.Take(kSlenderCuts);
        blade(sides, 5.4F, (five ? 42 : 55) * kDegree);
        if (five) blade(middle, 4.2F, 84 * kDegree);
        rosette_.Inscribe(Accent(6.5F), spokes_.Between(), inner, rosette_.Radius());
        AddSkirt(inner);
    }

    /// Large gems, each in a halo of beads.
    void Medallions() {
        const float haloBead = 0.9F * Bead();
        constexpr int kHaloPoints = 48;
        const float inner = rosette_.Radius();
        spokes_ = SpokesFor(Between(17, 21), inner + 6);
        Slot jewel = Accent(Between(7, 8.5F));
        const float halo = haloBead / 2 + 3 * Mosaic::kGap;
        // Half the room between two spokes, less the halo. With `inner` at 30 and 8 spokes it is
        // 34 * tan(22.5 degrees) = 14.1, less twice `halo`.
        const float widest = (inner + 4) * std::tan(spokes_.Pitch() / 2) - 2 * halo;
        jewel.size *= std::min(1.0F, widest / jewel.Reach({1, 0}));
        jewel.centre = {0, inner + jewel.Reach({0, -1}) + 2 * halo};
        rosette_.AddGem(jewel, spokes_);
        Polyline curve;
        // Each ray walks out from the centre until it is `halo` clear of the jewel, so the string
        // follows the jewel's outline. The 49th point repeats the first and closes the curve.
        for (int i = 0; i <= kHaloPoints; ++i) {
            const Vec way = Heading(kTurn * i / kHaloPoints);
            float reach = 0;
            while (jewel.Distance(jewel.centre + way * reach) < halo) reach += 0.02F;
            curve.push_back(jewel.centre + way * reach);
        }
        rosette_.AddString(curve, inks_.TakeBeads(), haloBead, spokes_);
        rosette_.Inscribe(Accent(6.5F), spokes_.Between(), inner, rosette_.Radius());
        AddSkirt(inner);
    }

    /// Ground between the feet of an ornament, which keeps the outermost ring from coming loose.
    void AddSkirt(float inner) {
        const Shape skirt{{Curves::Circle({0, 0}, std::lerp(inner, rosette_.Radius(), 0.42F))},
                          {Curves::Circle({0, 0}, inner - 1)}};
        rosette_.AddGround(skirt, inks_.Ground(), Bead(), {1, false});
    }

    /// Drops that hang from the outermost ornaments.
    void Fringe() {
        const float size = Between(3, 3.8F);
        Slot drop = inks_.Left() > 0 ? Accent(size) : Gem(inks_.Take(kPetalCuts), size);
        // It comes in from outside, lest it lodge within an ornament.
        drop.centre = {0, rosette_.Radius() + drop.size};
        while (!rosette_.Fits(drop, spokes_)) drop.centre.y += 1;
        while (rosette_.Fits(drop, spokes_) && drop.centre.y > 0) drop.centre.y -= 0.1F;
        rosette_.Settle(drop, spokes_);
        // The next fringe hangs in the gaps of this one.
        spokes_ = spokes_.Between();
    }

    const MandalaRecipe& recipe_;
    InkPot inks_;
    Rosette rosette_;
    std::mt19937 random_;
    Spokes spokes_{1, false};    // of the latest ornament
    float scale_ = kHeartScale;  // gems grow with their ring
    bool staggered_ = true;
    int kind_ = static_cast<int>(recipe_.seed % 4);
};

/// Gives each of the recipe's colours the one that has its place in another palette.
Recoloring Transposed(const MandalaRecipe& recipe, const std::vector<Color>& other) {
    Recoloring transposed;
    const auto transpose = [&](Color color) {
        // A palette colour finds itself; an ink's colour from outside the palette follows the
        // nearest one. The place wraps round, so the fifth colour takes the second of a palette of
        // three.
        const auto nearest =
            std::ranges::min_element(recipe.palette, {}, [&](Color own) { return Difference(own, color); });
        transposed[color] = other[(nearest - recipe.palette.begin()) % other.size()];
    };
    for (const Color color : recipe.palette) transpose(color);
    for (const Ink& ink : recipe.inks) transpose(ink.color);
    return transposed;
}

}  // namespace

Drawing DrawMandala(const MandalaRecipe& recipe) {
    // The grain must keep its default, because Rosette converts the sizes of strings and grounds
    // into grains with it.
    Drawing drawing{.id = recipe.id, .category = recipe.category, .finest = 0.5F};
    drawing.layers = MandalaGrower(recipe).Grow();
    for (const std::vector<Color>& other : recipe.otherPalettes)
        drawing.recolorings.push_back(Transposed(recipe, other));

    drawing.source =
        std::to_string(recipe.folds) + ' ' + std::to_string(recipe.seed) + ' ' + std::to_string(recipe.radius);
    for (const Color color : recipe.palette) drawing.source += color->name;
    for (const Ink& ink : recipe.inks) drawing.source += GemFor(ink.cut, ink.color).id;
    return drawing;
}

}  // namespace Pelmar::Tools::Pictures
