/*
 * Turns polygons into a grid of bytes that tell how far each texel lies from the shape's edge, and
 * on which side. The outline becomes a list of edges, which sizes the grid and is then moved so
 * that texel indices serve as coordinates. Distances come only from the edges that border the
 * outside, while the sign comes from the winding of all edges. Distances stay squared until the
 * last pass, which joins both into the texels.
 */
#include "engine/text/fonts/DistanceField.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pelmar::Engine {
namespace {

// An edge is kept or dropped as a whole, so one that runs into another polygon is cut into pieces this short.
constexpr float kLongestEdgeTexels = 0.75f;
constexpr float kSideProbeTexels = 0.02f;

struct OutlineEdge {
    Vec2 from;
    Vec2 to;

    Vec2 At(float t) const { return from + (to - from) * t; }
    float Length() const { return Distance(from, to); }
    /// +1 or -1 when the edge crosses the height upwards or downwards, else 0.
    int Crossing(float y) const { return int{to.y > y} - int{from.y > y}; }
    // Only for heights at which `Crossing` is not 0; a level edge would divide by zero.
    float XAt(float y) const { return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y); }
};

std::vector<OutlineEdge> EdgesOf(const Outline& outline) {
    std::vector<OutlineEdge> edges;
    for (const auto& polygon : outline) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            // The remainder joins the last point to the first. Edges without length, such as those
            // between repeated points, are dropped because later steps divide by the length.
            const OutlineEdge edge{polygon[i], polygon[(i + 1) % polygon.size()]};
            if (edge.Length() > 0) edges.push_back(edge);
        }
    }
    return edges;
}

bool IsInside(const std::vector<OutlineEdge>& edges, Vec2 point) {
    int winding = 0;
    for (const OutlineEdge& edge : edges) {
        const int crossing = edge.Crossing(point.y);
        // Sums the crossings to the left of the point. `Crossing` counts a point at exactly this
        // height as below it, so a corner that two rising edges share counts once.
        if (crossing != 0 && edge.XAt(point.y) < point.x) winding += crossing;
    }
    return winding != 0;
}

/// The parts of the edges that have the shape on one side only; the others would show as seams inside it.
std::vector<OutlineEdge> VisibleEdges(const std::vector<OutlineEdge>& edges) {
    std::vector<OutlineEdge> visible;
    for (const OutlineEdge& edge : edges) {
        // Perpendicular to the edge and `kSideProbeTexels` long, whatever the edge's length.
        const Vec2 side = Vec2{edge.from.y - edge.to.y, edge.to.x - edge.from.x} * (kSideProbeTexels / edge.Length());
        const float pieces = std::ceil(edge.Length() / kLongestEdgeTexels);
        // Neighbouring pieces that show are joined again. An edge 2 texels long is tested in 3
        // pieces; if only the middle one is hidden, two edges remain, from 0 to 2/3 and from 4/3
        // to 2.
        bool continues = false;
        for (float piece = 0; piece < pieces; ++piece) {
            const Vec2 middle = edge.At((piece + 0.5f) / pieces);
            const bool shows = !IsInside(edges, middle + side) || !IsInside(edges, middle - side);
            if (shows && !continues) visible.push_back({edge.At(piece / pieces), {}});
            if (shows) visible.back().to = edge.At((piece + 1) / pieces);
            continues = shows;
        }
    }
    return visible;
}

// Needs at least one edge. Looking at the ends alone is enough, as in closed polygons each edge
// starts where another ends. A shape from x = 1.3 to 8.6 gets left = 1 - 12 = -11 and width = 9 +
// 12 + 11 = 32.
DistanceField FieldAround(const std::vector<OutlineEdge>& edges) {
    Vec2 low = edges.front().from;
    Vec2 high = low;
    for (const OutlineEdge& edge : edges) {
        low = {std::min(low.x, edge.to.x), std::min(low.y, edge.to.y)};
        high = {std::max(high.x, edge.to.x), std::max(high.y, edge.to.y)};
    }
    DistanceField field;
    field.left = static_cast<int>(std::floor(low.x)) - DistanceField::kSpread;
    field.bottom = static_cast<int>(std::floor(low.y)) - DistanceField::kSpread;
    field.width = static_cast<int>(std::ceil(high.x)) + DistanceField::kSpread - field.left;
    field.height = static_cast<int>(std::ceil(high.y)) + DistanceField::kSpread - field.bottom;
    return field;
}

/// Lowers the squared distances of the texels within reach of the edge, which is given from the first texel's centre.
void Approach(const OutlineEdge& edge, const DistanceField& field, std::vector<float>& squared) {
    const auto reach = [](float a, float b, int size) {
        return std::pair{std::max(static_cast<int>(std::min(a, b)) - DistanceField::kSpread, 0),
                         std::min(static_cast<int>(std::max(a, b)) + DistanceField::kSpread + 1, size)};
    };
    const auto [firstX, endX] = reach(edge.from.x, edge.to.x, field.width);
    const auto [firstY, endY] = reach(edge.from.y, edge.to.y, field.height);
    const Vec2 along = edge.to - edge.from;
    // Scaled so that its dot product with an offset is 0 at the edge's start and 1 at its end.
    // Clamping that to 0..1 gives the nearest point of the edge, not of the endless line.
    const Vec2 projector = along / Dot(along, along);
    for (int y = firstY; y < endY; ++y) {
        float* row = squared.data() + y * field.width;
        for (int x = firstX; x < endX; ++x) {
            const Vec2 offset = Vec2{static_cast<float>(x), static_cast<float>(y)} - edge.from;
            const Vec2 gap = offset - along * Clamp01(Dot(offset, projector));
            row[x] = std::min(row[x], Dot(gap, gap));
        }
    }
}

/// For each texel of a row, how the winding number changes since the texel before it.
std::vector<int> WindingSteps(const std::vector<OutlineEdge>& edges, float y, int width) {
    std::vector<int> steps(width);
    for (const OutlineEdge& edge : edges) {
        const int crossing = edge.Crossing(y);
        // The change takes effect at the first texel centre on or after the crossing: one at 12.3
        // counts from texel 13 on.
        if (crossing != 0) steps[std::clamp(static_cast<int>(std::ceil(edge.XAt(y))), 0, width - 1)] += crossing;
    }
    return steps;
}

}  // namespace

DistanceField DistanceField::Of(const Outline& outline) {
    std::vector<OutlineEdge> edges = EdgesOf(outline);
    if (edges.empty()) return {};

    DistanceField field = FieldAround(edges);
    const Vec2 firstCentre{static_cast<float>(field.left) + 0.5f, static_cast<float>(field.bottom) + 0.5f};
    for (OutlineEdge& edge : edges) edge = {edge.from - firstCentre, edge.to - firstCentre};
    // Subtracting rounds the points, which can make a tiny edge collapse, and its zero length
    // would then be a divisor.
    std::erase_if(edges, [](const OutlineEdge& edge) { return edge.Length() == 0; });

    // Starting at the greatest distance leaves the texels that no edge reaches at exactly 0 or
    // 255.
    std::vector<float> squared(field.width * field.height, kSpread * kSpread);
    for (const OutlineEdge& edge : VisibleEdges(edges)) Approach(edge, field, squared);

    constexpr float kEdgeLevel = std::numeric_limits<std::uint8_t>::max() / 2.f;
    field.texels.reserve(squared.size());
    for (int y = 0; y < field.height; ++y) {
        int winding = 0;
        for (const int step : WindingSteps(edges, static_cast<float>(y), field.width)) {
            winding += step;
            // The count of texels written so far is the index of this one, so the distance is read
            // before the push. At 6 texels the depth is 63.75, which gives 191 inside and 64
            // outside.
            const float depth = std::sqrt(squared[field.texels.size()]) * (kEdgeLevel / kSpread);
            field.texels.push_back(static_cast<std::uint8_t>(kEdgeLevel + (winding != 0 ? depth : -depth) + 0.5f));
        }
    }
    return field;
}

}  // namespace Pelmar::Engine
