/*
 * Answers inside tests on closed polylines and samples their signed distance on a grid. Depth
 * lowers each sample to its smallest squared distance from the outline, then goes row by row to
 * take the root and set the sign. The row marking and the point test follow one crossing rule, and
 * holes win over parts in both. Curves must end on their first point, as nothing here joins the
 * last point to the first.
 */
#include "pictures/geometry/Shape.hpp"

#include <algorithm>
#include <cstdint>

namespace Pelmar::Tools::Pictures {
namespace {

/// Calls `visit(x)` wherever the curve crosses the horizontal line at `y`.
template <typename Visit>
void ForEachCrossing(const Polyline& curve, float y, Visit visit) {
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const Vec a = curve[i - 1];
        const Vec b = curve[i];
        // The half-open test counts a vertex lying exactly on y once where the curve passes
        // through it, and skips level segments, so the division never meets zero.
        if ((a.y > y) != (b.y > y)) visit(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
}

void MarkSpans(const std::vector<Polyline>& curves, Vec start, std::vector<std::uint8_t>& row, std::uint8_t mark) {
    std::vector<int> columns;
    for (const Polyline& curve : curves) {
        // Crossings are paired within one curve at a time; pooling those of overlapping curves
        // would leave their common area unmarked.
        columns.clear();
        ForEachCrossing(curve, start.y, [&](float x) {
            // Rounding up picks the first sample at or right of the crossing. With start.x 0 and
            // cells of 0.5, crossings at 1.2 and 3.0 give columns 3 and 6, so samples 1.5, 2.0 and
            // 2.5 are marked.
            const int column = static_cast<int>(std::ceil((x - start.x) / Field::kCell));
            columns.push_back(std::clamp(column, 0, static_cast<int>(row.size())));
        });
        std::ranges::sort(columns);
        for (std::size_t i = 1; i < columns.size(); i += 2) {
            std::fill(row.begin() + columns[i - 1], row.begin() + columns[i], mark);
        }
    }
}

void LowerToSquaredDistance(Field& field, Vec from, Vec to) {
    // The two ends must differ, or the squared length below is zero. Distances stay squared so
    // that Depth takes a single root per sample.
    const Vec along = to - from;
    const Vec projector = along / glm::dot(along, along);
    const int width = field.Width();
    for (int row = 0; row < field.Height(); ++row) {
        const Vec start = field.Position(0, row) - from;
        float* samples = field.Row(row);
        for (int column = 0; column < width; ++column) {
            const float x = start.x + column * Field::kCell;
            const float t = std::min(1.0F, std::max(0.0F, x * projector.x + start.y * projector.y));
            const float dx = x - t * along.x;
            const float dy = start.y - t * along.y;
            samples[column] = std::min(samples[column], dx * dx + dy * dy);
        }
    }
}

bool Encloses(const Polyline& curve, Vec point) {
    bool inside = false;
    ForEachCrossing(curve, point.y, [&](float x) { inside ^= x > point.x; });
    return inside;
}

}  // namespace

Box Shape::Bounds() const {
    Box bounds;
    for (const Polyline& part : parts) {
        for (const Vec point : part) bounds.Add(point);
    }
    return bounds;
}

bool Shape::Contains(Vec point) const {
    const auto encloses = [&](const Polyline& curve) { return Encloses(curve, point); };
    return std::ranges::any_of(parts, encloses) && std::ranges::none_of(holes, encloses);
}

Shape Shape::Repeated(const std::vector<Frame>& images) const {
    // A curve that is its own image is kept once: a disc has as many images as the kaleidoscope.
    const auto addNew = [](std::vector<Polyline>& curves, const Polyline& curve) {
        const auto same = [&](const Polyline& other) {
            // Matches a curve met again in reverse from the same start, as a reflection through
            // that point gives: of 13 points, index 4 is compared with index 8.
            return other.size() == curve.size() && glm::distance(other.front(), curve.front()) < 1e-3F &&
                   glm::distance(other[other.size() / 3], curve[curve.size() - 1 - curve.size() / 3]) < 1e-3F;
        };
        if (std::ranges::none_of(curves, same)) curves.push_back(curve);
    };
    Shape repeated;
    for (const Frame& image : images) {
        for (const Polyline& part : parts) addNew(repeated.parts, image(part));
        for (const Polyline& hole : holes) addNew(repeated.holes, image(hole));
    }
    return repeated;
}

Field Shape::Depth(const Box& box) const {
    constexpr float kProbe = 0.06F;
    constexpr float kReach = 12;
    Field depth(box, kFar);
    const Box near = box.Grown(kReach);
    for (const auto* curves : {&parts, &holes}) {
        for (const Polyline& curve : *curves) {
            for (std::size_t i = 1; i < curve.size(); ++i) {
                const Vec middle = (curve[i - 1] + curve[i]) / 2.0F;
                // Zero-length segments must go before normalize, which would divide by zero.
                if (curve[i - 1] == curve[i] || near.Within({middle, middle}).Empty()) continue;
                // A segment buried in another part is no outline.
                const Vec side = Left(glm::normalize(curve[i] - curve[i - 1])) * kProbe;
                if (Contains(middle + side) == Contains(middle - side)) continue;
                LowerToSquaredDistance(depth, curve[i - 1], curve[i]);
            }
        }
    }

    for (int row = 0; row < depth.Height(); ++row) {
        std::vector<std::uint8_t> inside(depth.Width());
        MarkSpans(parts, depth.Position(0, row), inside, 1);
        // Holes come second so that they overwrite the parts they overlap.
        MarkSpans(holes, depth.Position(0, row), inside, 0);
        float* samples = depth.Row(row);
        for (int column = 0; column < depth.Width(); ++column) {
            // A sample that no segment lowered still holds kFar, and comes out as 1000 with the
            // sign of its side.
            samples[column] = std::sqrt(samples[column]) * (inside[column] ? 1.0F : -1.0F);
        }
    }
    return depth;
}

}  // namespace Pelmar::Tools::Pictures
