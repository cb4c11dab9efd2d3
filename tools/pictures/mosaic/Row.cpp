/*
 * Strings gems along one track, each place on it given as a length `at` from its start. Gems
 * astride mirror walls and round gems at sharp bends are pinned first. The track is then walked,
 * and each free stretch is filled with a trial row, squeezed if that wins another gem, and spread
 * over the slack that remains. Trial rows stay in a vector and only final gems enter the mosaic,
 * where they act as obstacles for all that follows.
 */
#include "pictures/mosaic/Row.hpp"

#include <algorithm>
#include <optional>

namespace Pelmar::Tools::Pictures {
namespace {

constexpr float kSharpBend = 50 * kDegree;
constexpr float kTightestSqueeze = 0.8F;
constexpr float kSqueezeStep = 0.025F;

class RowLayer {
public:
    RowLayer(const Site& site, const Track& track, const RowStyle& style)
        : site_(site), track_(track), style_(style), step_(std::min(style.startSize, style.endSize) / 24) {}

    void Lay() {
        PinWalls();
        if (style_.cut == Cut::brillant) PinCorners();
        const float start = FirstObstacle();
        // A loop is walked for one full length from its first obstacle, so `at` can run past the
        // track's length.
        end_ = start + track_.Length();
        for (float at = start; at <= end_; at += 2 * step_) {
            if (Fit(at, 1)) at = LayStretch(at);
        }
    }

private:
    struct Placed {
        float at;
        Slot slot;
    };

    Slot SlotAt(float at, float squeeze) const {
        // A loop keeps its start size throughout, as a changing size would jump where the ends
        // meet.
        const float progress = track_.Closed() ? 0 : at / track_.Length();
        Slot slot{.cut = style_.cut, .centre = track_.At(at)};
        slot.size = std::lerp(style_.startSize, style_.endSize, progress) * squeeze;
        slot.Aim(Frame::At({0, 0}, 1, style_.tilt).Direction(track_.Direction(at, slot.size / 2)));
        return slot;
    }

    std::optional<Slot> Shrunk(Slot slot, float at) const {
        if (style_.allows && !style_.allows(slot.centre, track_.Direction(at, slot.size / 2))) return std::nullopt;
        const float size = slot.size;
        // A place that is slightly too tight gets a gem of down to 84 percent of the size, with
        // its centre unmoved.
        for (const float shrink : {1.0F, 0.95F, 0.9F, 0.84F}) {
            slot.size = size * shrink;
            if (site_.Admits(slot)) return slot;
        }
        return std::nullopt;
    }

    std::optional<Slot> Fit(float at, float squeeze) const { return Shrunk(SlotAt(at, squeeze), at); }

    /// A gem astride each mirror line that the track crosses or ends on keeps the seam closed.
    void PinWalls() const {
        for (const Wall& wall : site_.walls) {
            const auto distance = [&](float at) { return std::abs(wall.Distance(track_.At(at))); };
            for (float at = 0; at < track_.Length() + step_; at += step_) {
                // Picks the sample where the distance to the wall stops falling. If the track is
                // still close to the wall eight steps to either side, it runs along the wall
                // instead of crossing it, and is skipped.
                const bool nearest = distance(at) <= step_ && distance(at) <= distance(at + step_);
                if (!nearest || distance(at - 8 * step_) + distance(at + 8 * step_) < step_) continue;
                Slot slot = SlotAt(std::min(at, track_.Length()), 1);
                if (!slot.Round() && track_.Bend(at, slot.size / 2) > kSharpBend) continue;
                slot.centre = wall.Project(slot.centre);
                const Vec square[] = {wall.normal, -wall.normal, Left(wall.normal), -Left(wall.normal)};
                // Admits() lets a gem cross a wall only as its own mirror image, so the centre is
                // moved onto the wall and `up` snaps to the nearest direction along or square to
                // it.
                slot.up = *std::ranges::max_element(square, {}, [&](Vec way) { return glm::dot(way, slot.up); });
                if (const auto pinned = Shrunk(slot, at)) site_.mosaic.Add(*pinned);
            }
        }
    }

    void PinCorners() const {
        const float reach = style_.startSize / 2;
        for (float at = 0; at < track_.Length(); at += 2 * step_) {
            const float bend = track_.Bend(at, reach);
            // While the bend still grows the sample is passed over, so the pin lands at the peak.
            // Samples just after it are then refused because they overlap the pin.
            if (bend < kSharpBend || bend < track_.Bend(at + 2 * step_, reach)) continue;
            if (const auto pinned = Fit(at, 1)) site_.mosaic.Add(*pinned);
        }
    }

    /// A loop starts at an obstacle, so that no stretch is cut in two.
    float FirstObstacle() const {
        // Looks at every eighth step, a third of the smaller gem size. A loop without obstacles
        // starts at 0, as an open track does.
        for (float at = 0; track_.Closed() && at < track_.Length(); at += 8 * step_) {
            if (!Fit(at, 1)) return at;
        }
        return 0;
    }

    /// Gems side by side from `start` to the next obstacle.
    std::vector<Placed> March(float start, float squeeze) const {
        std::vector<Placed> row;
        for (float at = start; at <= end_; at += step_) {
            if (!row.empty() && !SlotAt(at, squeeze).Clears(row.back().slot, Mosaic::kGap)) continue;
            const auto slot = Fit(at, squeeze);
            // The row is not in the mosaic yet, so Admits() cannot see it; a tight curve or a loop
            // may lead back to its earlier gems.
            if (!slot || !ClearsAll(*slot, row)) break;
            row.push_back({at, *slot});
        }
        return row;
    }

    static bool ClearsAll(const Slot& slot, std::span<const Placed> row) {
        return std::ranges::all_of(row, [&](const Placed& other) { return slot.Clears(other.slot, Mosaic::kGap); });
    }

    /// How far the last gem could slide on.
    float Slack(const std::vector<Placed>& row, float squeeze) const {
        // The row must not be empty. The last gem slides at the size it was laid with, until the
        // track ends, something blocks it or it has moved about its own size.
        const Placed& last = row.back();
        float slack = 0;
        for (; last.at + slack + step_ <= end_ && slack < last.slot.size; slack += step_) {
            Slot moved = SlotAt(last.at + slack + step_, squeeze);
            moved.size = last.slot.size;
            if (!site_.Admits(moved) || !ClearsAll(moved, std::span(row).first(row.size() - 1))) break;
        }
        return slack;
    }

    /// Returns where the stretch ends.
    float LayStretch(float start) const {
        float squeeze = 1;
        // Never empty, because Lay() has just found that a gem fits at `start` with this squeeze.
        std::vector<Placed> row = March(start, squeeze);
        // Longer rows hide more slack, as it is shared among more gaps: one gem tolerates 0.18 of
        // its size, ten or more 0.45.
        const float tolerable = row.back().slot.size * std::min(0.45F, 0.15F + 0.03F * row.size());
        if (Slack(row, squeeze) > tolerable) {
            for (float tighter = 1 - kSqueezeStep; tighter >= kTightestSqueeze; tighter -= kSqueezeStep) {
                // The mildest squeeze that wins a gem is taken; if none does, the row stays as it
                // was.
                if (auto fuller = March(start, tighter); fuller.size() > row.size()) {
                    row = std::move(fuller);
                    squeeze = tighter;
                    break;
                }
            }
        }
        const float slack = Slack(row, squeeze);
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Three gems with a slack of 0.3 move by 0, 0.15 and 0.3; a single gem moves to the
            // middle. The shifted places have not been tried, so each is fitted again, and a gem
            // that no longer fits is left out.
            const float share = row.size() == 1 ? 0.5F : static_cast<float>(i) / (row.size() - 1);
            if (const auto slot = Fit(row[i].at + slack * share, squeeze)) site_.mosaic.Add(*slot);
        }
        return row.back().at + slack;
    }

    const Site& site_;
    const Track& track_;
    const RowStyle& style_;
    float step_;
    float end_ = 0;
};

}  // namespace

void LayRow(const Site& site, const Track& track, const RowStyle& style) {
    RowLayer(site, track, style).Lay();
}

}  // namespace Pelmar::Tools::Pictures
