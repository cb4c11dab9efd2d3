/*
 * Fills the free room of a site with gems, roughly from the largest gap down. A survey of grid and
 * wall points seeds a queue of free circles; each one taken is measured again, moved to where it
 * is wider and filled if a gem is admitted, which may seed trial points around the new gem. The
 * site's mosaic is the shared state, so each gem added can shrink circles still queued. Swelling
 * is a separate pass over gems already laid.
 */
#include "pictures/mosaic/Gaps.hpp"

#include <algorithm>
#include <optional>
#include <queue>
#include <tuple>

namespace Pelmar::Tools::Pictures {
namespace {

/// Keeps a gem that is sized to its gap from failing the very test that measured the gap.
constexpr float kRoundingMargin = 2e-3F;

/// A free circle.
struct Gap {
    Vec centre;
    float radius;
    float priority = radius;

    // Equal priorities fall back on position, so the order of the queue does not hang on the order
    // of insertion.
    bool operator<(const Gap& other) const {
        return std::tie(priority, centre.y, centre.x) < std::tie(other.priority, other.centre.y, other.centre.x);
    }
};

Slot RoundSlot(const Gap& gap) {
    return {.centre = gap.centre, .size = (gap.radius - kRoundingMargin) / Slot{}.Radius()};
}

/// Moves the circle to where it is largest nearby. One on a wall stays on it.
Gap Widen(const Site& site, Gap gap, float limit) {
    constexpr int kDirections = 10;
    constexpr int kMoves = 14;
    const Wall* wall = site.WallAt(gap.centre);
    float stride = gap.radius / 4;
    for (int move = 0; move < kMoves && gap.radius < limit && stride > limit / 200; ++move) {
        const Gap from = gap;
        for (int i = 0; i < (wall ? 2 : kDirections); ++i) {
            // Adding move turns the star of directions by one radian each round, so that ten
            // directions probe fresh ones.
            const Vec way =
                wall ? Left(wall->normal) * (i == 0 ? 1.0F : -1.0F) : Heading(kTurn * i / kDirections + move);
            const Vec centre = from.centre + way * stride;
            const float radius = site.Clearance(centre, limit);
            if (radius > gap.radius) gap = {centre, radius};
        }
        // Only a round without gain shortens the step: from a radius of 4 the strides go 1, 0.6,
        // 0.36.
        if (gap.centre == from.centre) stride *= 0.6F;
    }
    return gap;
}

/// The largest gem of the cut that fits about the gap's centre, if it covers clearly more than `round`.
std::optional<Slot> Shaped(const Site& site, const Slot& round, const GapStyle& style) {
    constexpr int kBearings = 24;
    constexpr float kGrowth = 1.05F;
    constexpr float kClearGain = 1.12F;
    std::optional<Slot> best;
    Slot slot{.cut = style.cut, .centre = round.centre};
    slot.size = std::sqrt(round.Area() * kClearGain / slot.Area());
    const Wall* wall = site.WallAt(round.centre);
    const float firstBearing = wall ? Bearing(wall->normal) : 0;
    for (int i = 0; i < kBearings; ++i) {
        slot.up = Heading(firstBearing + kTurn * i / kBearings);
        // The size carries over between bearings, so a later one replaces best only with a larger
        // gem: if 2.1 fits and 2.205 does not, the next bearing starts at 2.205.
        for (; slot.size <= style.largest * Elongation(style.cut) && site.Admits(slot); slot.size *= kGrowth)
            best = slot;
    }
    return best;
}

class GapFiller {
public:
    // Style sizes are halved to compare with circle radii. Site and style are kept by reference
    // and must outlive the filler.
    GapFiller(const Site& site, const GapStyle& style)
        : site_(site), style_(style), smallest_(style.smallest / 2), largest_(style.largest / 2) {}

    void Fill() {
        Survey();
        while (!gaps_.empty()) {
            const Gap gap = gaps_.top();
            gaps_.pop();
            // The entry may be older than gems laid beside it. A circle that has shrunk is queued
            // again at its present radius, or dropped once too small.
            if (site_.Clearance(gap.centre, largest_) < gap.radius - kRoundingMargin) {
                Consider(gap.centre);
            } else if (const Gap widest = Widen(site_, gap, largest_); widest.radius >= smallest_) {
                Lay(widest);
            }
        }
    }

private:
    void Survey() {
        const Box box = site_.room.Bounds();
        const float step = smallest_ * 0.6F;
        for (float y = box.min.y; y <= box.max.y; y += step) {
            for (float x = box.min.x; x <= box.max.x; x += step) Consider({x, y});
        }
        for (const Wall& wall : site_.walls) {
            const Vec middle = wall.Project(box.Centre());
            // Half the diagonal, measured from the projected centre, reaches every point of the
            // wall inside the box.
            const float reach = glm::length(box.Size()) / 2;
            for (float at = -reach; at <= reach; at += step / 2) Consider(middle + Left(wall.normal) * at);
        }
    }

    void Consider(Vec centre, float favour = 1) {
        // A gap astride a wall goes first: once a gem lies beside the wall, its mirror image splits the gap.
        constexpr float kWallFavour = 1.3F;
        constexpr float kMayWidenFrom = 0.72F;
        const float radius = site_.Clearance(centre, largest_);
        // Circles somewhat too small are still queued, since Widen may enlarge them: with
        // smallest_ at 0.5, those from 0.36 on.
        if (radius < smallest_ * kMayWidenFrom) return;
        gaps_.push({centre, radius, radius * favour * (site_.WallAt(centre) ? kWallFavour : 1)});
    }

    void Lay(const Gap& gap) {
        Slot slot = RoundSlot(gap);
        if (style_.cut != Cut::brillant && gap.radius > largest_ / 4) slot = Shaped(site_, slot, style_).value_or(slot);
        if (!site_.Admits(slot)) return;
        site_.mosaic.Add(slot);

        // Favouring the new gem's neighbours strings gems along a channel, where they would else be dotted about.
        constexpr int kNeighbours = 24;
        constexpr float kNeighbourFavour = 1.15F;
        if (gap.radius < 1.5F * smallest_) return;
        for (int i = 0; i < kNeighbours; ++i) {
            const Vec way = Heading(kTurn * i / kNeighbours);
            Consider(gap.centre + way * (slot.Reach(way) + gap.radius * 0.95F), kNeighbourFavour);
        }
    }

    const Site& site_;
    const GapStyle& style_;
    float smallest_;
    float largest_;
    std::priority_queue<Gap> gaps_;
};

}  // namespace

void FillGaps(const Site& site, const GapStyle& style) {
    GapFiller(site, style).Fill();
}

void Swell(const Site& site, std::size_t first) {
    constexpr float kMostSwelling = 1.15F;
    for (std::size_t index = first; index < site.mosaic.Slots().size(); ++index) {
        const Slot slot = site.mosaic.Slots()[index];
        if (!slot.Round()) continue;
        // The gem is lifted before measuring so that it does not limit its own growth; the Replace
        // below must follow on either outcome.
        site.mosaic.Lift(index);
        const Gap gap = Widen(site, {slot.centre, slot.Radius()}, slot.Radius() * kMostSwelling);
        // RoundSlot takes off the margin, so a smaller gain would shrink the gem. It sets only
        // centre and size, so a colour given earlier would be lost.
        site.mosaic.Replace(index, gap.radius > slot.Radius() + kRoundingMargin ? RoundSlot(gap) : slot);
    }
}

}  // namespace Pelmar::Tools::Pictures
