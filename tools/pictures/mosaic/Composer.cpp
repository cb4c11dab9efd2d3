#include "pictures/mosaic/Composer.hpp"

#include <algorithm>
#include <ranges>

#include "pictures/mosaic/Paving.hpp"
#include "pictures/mosaic/Row.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

/// How far around itself a layer bends the rows of those behind it.
constexpr float kInfluence = 22;
/// How far gems may creep under the edge of a fill, to close the notches of its outer row; in grains.
constexpr float kCreep = 0.3F;
/// Jewels from this size on have the rows behind them go round them; in grains.
constexpr float kFeatureSize = 1.9F;
constexpr float kJewelShrink = 0.98F;

void Extend(Box& box, const Fill& fill, const Frame& image) {
    for (const Polyline& part : (fill.clip ? *fill.clip : fill.shape).parts) {
        for (const Vec point : part) box.Add(image(point));
    }
}

void Extend(Box& box, const Line& line, const Frame& image) {
    for (const Polyline& curve : line.curves) {
        for (const Vec point : curve) box.Add(image(point));
    }
}

void Extend(Box& box, const Jewels& jewels, const Frame& image) {
    for (const Slot& slot : jewels.slots) box.Add(image(slot.centre), slot.Radius());
}

Box CanvasOf(const Drawing& drawing) {
    Box canvas;
    for (const Layer& layer : drawing.layers) {
        for (const Frame& image : layer.symmetry.Images()) {
            std::visit([&](const auto& content) { Extend(canvas, content, image); }, layer.content);
        }
    }
    return canvas.Grown(3 * drawing.grain);
}

/// Lays a drawing's layers from the front to the back, each in what those before it left in view.
class Composer {
public:
    explicit Composer(const Drawing& drawing)
        : drawing_(drawing),
          canvas_(CanvasOf(drawing)),
          kaleidoscope_(std::ranges::all_of(
              drawing.layers, [&](const Layer& layer) { return layer.symmetry == drawing.layers.front().symmetry; })),
          measured_(kaleidoscope_ ? drawing.layers.front().symmetry.Sector(canvas_).Grown(2 * drawing.grain) : canvas_),
          mosaic_(canvas_),
          room_(measured_, kInfluence),
          outline_(measured_, kInfluence) {}

    std::vector<Slot> Compose() {
        for (const Layer& layer : drawing_.layers | std::views::reverse) {
            std::visit([&](const auto& content) { Lay(content, layer.symmetry); }, layer.content);
        }
        return {mosaic_.Slots().rbegin(), mosaic_.Slots().rend()};
    }

private:
    std::size_t Count() const { return mosaic_.Slots().size(); }

    /// Colours the slots from `first` on.
    template <typename Choose>
    void Paint(std::size_t first, Choose choose) {
        for (std::size_t index = first; index < Count(); ++index) {
            Slot slot = mosaic_.Slots()[index];
            slot.color = choose(slot, index - first);
            mosaic_.Lift(index);
            mosaic_.Replace(index, slot);
        }
    }

    /// Calls `lay(site)` for one sector and copies its slots to the others. Where the layers in front are not as
    /// symmetric, it is called once more without walls, to mend what the copies left open.
    template <typename LaySite>
    void LaySymmetric(const Field& room, const Symmetry& symmetry, LaySite lay) {
        const std::size_t first = Count();
        const Site whole{mosaic_, room, {}};
        lay(Site{mosaic_, room, symmetry.Walls()}, false);
        const std::vector<Frame> images = symmetry.Images();
        for (std::size_t index = first, end = Count(); index < end; ++index) {
            for (const Slot& copy : Orbit(mosaic_.Slots()[index], images)) {
                if (mosaic_.Fits(copy, Mosaic::kGap / 4) && (kaleidoscope_ || whole.InRoom(copy))) mosaic_.Add(copy);
            }
        }
        if (symmetry.folds > 0 && !kaleidoscope_) lay(whole, true);
    }

    Field DepthOf(const Fill& fill, const Symmetry& symmetry, const Shape& shape, const Box& box) const {
        Field depth = shape.Depth(box);
        if (fill.clip) {
            const Field clip = fill.clip->Repeated(symmetry.Images()).Depth(box);
            depth.Apply(depth.Bounds(), [&](Vec point, float own) { return std::min(own, clip.At(point)); });
        }
        return depth;
    }

    void Lay(const Fill& fill, const Symmetry& symmetry) {
        const Shape shape = fill.shape.Repeated(symmetry.Images());
        const Box box = shape.Bounds().Grown(1).Within(measured_);
        if (box.Empty()) return;
        Field depth = DepthOf(fill, symmetry, shape, box.Grown(kInfluence).Within(measured_));
        PaveFill(fill, symmetry, depth, box);

        const float rim = fill.rim ? RowsDepth(fill, drawing_.grain, fill.rows) : kFar;
        const float creep = kCreep * drawing_.grain;
        const auto distance = [&](Vec point) { return std::max(-depth.At(point), depth.At(point) - rim); };
        room_.Apply(depth.Bounds(), [&](Vec point, float room) { return std::min(room, distance(point) + creep); });
        outline_.Apply(depth.Bounds(), [&](Vec point, float outline) { return std::min(outline, distance(point)); });
    }

    void PaveFill(const Fill& fill, const Symmetry& symmetry, const Field& depth, const Box& box) {
        const auto ownDepth = [&](Vec point) {
            if (!fill.apart || symmetry.folds < 2) return depth.At(point);
            const Vec offset = point - symmetry.centre;
            const float offSeam =
                std::remainder(Bearing(offset) - symmetry.bearing - kPi / symmetry.folds, kTurn / symmetry.folds);
            return std::min(depth.At(point), glm::length(offset) * std::sin(std::abs(offSeam)));
        };
        Field room(box, 0);
        Field outline(box, 0);
        room.Apply(room.Bounds(), [&](Vec point, float) { return std::min(depth.At(point), room_.At(point)); });
        outline.Apply(room.Bounds(), [&](Vec point, float) {
            return fill.rim ? depth.At(point) : std::min(ownDepth(point), outline_.At(point));
        });
        LaySymmetric(room, symmetry, [&](const Site& site, bool mending) {
            // Mending passes over the gaps that were only just too small, lest they be filled on one side alone.
            const float smallest = drawing_.grain * drawing_.finest * (mending ? 1.2F : 1);
            const std::size_t first = Count();
            Pave(site, outline, fill, drawing_.grain, smallest);
            Paint(first, [&](const Slot& slot, std::size_t) {
                return ColorAt(fill, drawing_.grain, slot.centre, ownDepth(slot.centre));
            });
        });
    }

    void Lay(const Line& line, const Symmetry& symmetry) {
        const float unit = drawing_.grain * Elongation(line.cut);
        const std::size_t start = Count();
        LaySymmetric(room_, symmetry, [&](const Site& site, bool) {
            const std::size_t first = Count();
            for (const Frame& image : symmetry.Images()) {
                const bool mirrored = glm::dot(Left(image.xAxis), image.yAxis) < 0;
                const RowStyle style{line.cut, line.startSize * unit, line.endSize * unit,
                                     mirrored ? -line.tilt : line.tilt};
                for (const Polyline& curve : line.curves) LayRow(site, Track(image(curve)), style);
            }
            Paint(first, [&](const Slot&, std::size_t nth) { return line.colors[nth % line.colors.size()]; });
        });
        BendRowsRound(start, 0);
    }

    void Lay(const Jewels& jewels, const Symmetry& symmetry) {
        constexpr float kLeastShare = 0.6F;
        std::vector<Slot> slots;
        for (const Slot& slot : jewels.slots) {
            for (const Slot& copy : Orbit(slot, symmetry.Images())) {
                if (!Occupies(slots, copy.centre)) slots.push_back(copy);
            }
        }
        for (float share = 1; share > kLeastShare && !Apart(slots); share *= kJewelShrink) {
            for (Slot& slot : slots) slot.size *= kJewelShrink;
        }
        const std::size_t first = Count();
        const Site site{mosaic_, room_, {}};
        for (Slot slot : slots) {
            const float least = slot.size * kLeastShare;
            const auto fits = [&] { return mosaic_.Fits(slot) && (kaleidoscope_ || site.InRoom(slot)); };
            while (slot.size > least && !fits()) slot.size *= kJewelShrink;
            if (fits()) mosaic_.Add(slot);
        }
        BendRowsRound(first, kFeatureSize * drawing_.grain);
    }

    /// Makes the slots from `first` on, if at least of `size`, part of the outline of the layers behind.
    void BendRowsRound(std::size_t first, float size) {
        for (const Slot& slot : std::span(mosaic_.Slots()).subspan(first)) {
            if (slot.size < size) continue;
            Box near;
            near.Add(slot.centre, slot.Radius() + kInfluence);
            outline_.Apply(near, [&](Vec point, float outline) {
                const bool nearer = glm::distance(point, slot.centre) - slot.Radius() < outline;
                return nearer ? std::min(outline, slot.Distance(point) - Mosaic::kGap) : outline;
            });
        }
    }

    const Drawing& drawing_;
    Box canvas_;
    bool kaleidoscope_;  // every layer has the same symmetry, so one sector tells all
    Box measured_;
    Mosaic mosaic_;
    Field room_;     // how far a point is from being hidden
    Field outline_;  // how far it is from what the next rows should follow
};

}  // namespace

std::vector<Slot> Compose(const Drawing& drawing) {
    return Composer(drawing).Compose();
}

}  // namespace Pelmar::Tools::Pictures
