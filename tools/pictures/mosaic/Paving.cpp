/*
 * Fills a shape with gems in stages: rows along contours of the outline, then rows round a point
 * or across a direction if the fill asks for them, then gems in the gaps and a final loosening.
 * All stages add to the same mosaic, so later ones work round what earlier ones laid. Laying and
 * colouring both add up row depths from Thickness() and StyleOfRow(), which keeps the colour
 * borders in step with the rows.
 */
#include "pictures/mosaic/Paving.hpp"

#include <algorithm>

#include "pictures/mosaic/Gaps.hpp"
#include "pictures/mosaic/Row.hpp"

namespace Pelmar::Tools::Pictures {
namespace {

/// How much larger than the innermost row's gems one in a gap may be, in gems of the outer row.
constexpr float kGapAllowance = 0.55F;

template <typename Item>
Item ItemFor(const std::vector<Item>& items, int row) {
    // The last item serves all rows past the end of the list, so sizes {1, 0.8} give row 5 the
    // size 0.8. The list must not be empty, or size() - 1 would wrap round.
    return items[std::min<std::size_t>(row, items.size() - 1)];
}

RowStyle StyleOfRow(const Fill& fill, float grain, int row) {
    const Cut cut = ItemFor(fill.cuts, row);
    const float size = ItemFor(fill.sizes, row) * grain * Elongation(cut);
    return {cut, size, size, fill.tilt};
}

float Thickness(const RowStyle& style) {
    Slot slot{.cut = style.cut, .size = style.startSize};
    slot.Aim(Heading(style.tilt));
    // The centre runs on the track, so the farther reach counts for both sides: reaches of 0.4 and
    // 0.5 give 2 * 0.5 + 0.07 = 1.07.
    return 2 * std::max(slot.Reach({1, 0}), slot.Reach({-1, 0})) + Mosaic::kGap;
}

/// Returns whether the guide is deep enough to hold the row.
bool LayContour(const Site& site, const Field& guide, float level, RowStyle style, bool keepOffRidge) {
    // A row stops short of the ridge where it would meet the row from the far side: large gems look better there.
    const float half = Thickness(style) / 2;
    if (keepOffRidge) {
        // Half a row to the left of travel the guide must have risen by 0.55 of that distance;
        // near a ridge it stops rising and the place is refused. At level 2 with half = 0.5 the
        // bar is 2.275. The lambda refers to locals, so the style must not outlive this call.
        style.allows = [&](Vec point, Vec way) { return guide.At(point + Left(way) * half) >= level + 0.55F * half; };
    }
    const std::vector<Polyline> contours = guide.Contours(level);
    for (const Polyline& contour : contours) LayRow(site, Track(contour), style);
    return !contours.empty();
}

/// The distance from where the fill's further rows start.
float Progress(const Fill& fill, Vec point) {
    if (fill.around) return glm::distance(point, *fill.around);
    const Box bounds = fill.shape.Bounds();
    const Vec way = Left(Heading(*fill.across));
    // Adding half the extent along the way puts zero at the near edge: bounds 10 wide, crossed
    // along x, run from 0 to 10.
    return glm::dot(point - bounds.Centre(), way) + glm::dot(bounds.Size() / 2.0F, glm::abs(way));
}

void LayFurtherRows(const Site& site, const Fill& fill, float grain) {
    Field guide(site.room.Bounds(), 0);
    float farthest = 0;
    // Progress across is linear, so its value at the origin plus a dot product replaces a full
    // call for each point.
    const float origin = Progress(fill, {0, 0});
    guide.Apply(guide.Bounds(), [&](Vec point, float) {
        const float progress =
            fill.around ? Progress(fill, point) : origin + glm::dot(point, Left(Heading(*fill.across)));
        farthest = std::max(farthest, progress);
        return -progress;
    });
    float start = 0;
    if (fill.around) {
        const Slot hub{.centre = *fill.around, .size = 1.3F * grain * fill.sizes.front()};
        if (site.Admits(hub)) site.mosaic.Add(hub);
        // The first ring starts outside the hub's place even when the hub was not admitted.
        start = hub.Radius() + Mosaic::kGap;
    }
    for (int row = fill.rows; start < farthest; ++row) {
        RowStyle style = StyleOfRow(fill, grain, row);
        // This guide rises back towards the start, while an outline rises towards the rows still
        // to come. Half a turn keeps the gems facing the same way relative to later rows.
        style.tilt += kPi;
        const float thickness = Thickness(style);
        LayContour(site, guide, -(start + thickness / 2), style, false);
        start += thickness;
    }
}

/// A number from -0.5 to 0.5 that looks random but is the same on both sides of the picture.
float Speckle(Vec point) {
    const float wave = std::sin(std::round(std::abs(point.x) * 3) * 12.9898F + std::round(point.y * 3) * 78.233F);
    return glm::fract(wave * 437.585F) - 0.5F;
}

}  // namespace

void Pave(const Site& site, const Field& outline, const Fill& fill, float grain, float smallest) {
    // Remembered so that Swell() moves only the slots laid by this call.
    const std::size_t first = site.mosaic.Slots().size();
    for (int row = 0; row < fill.rows; ++row) {
        const RowStyle style = StyleOfRow(fill, grain, row);
        if (!LayContour(site, outline, RowsDepth(fill, grain, row) + Thickness(style) / 2, style, !fill.rim)) break;
    }
    if (fill.rim) return;
    if (fill.around || fill.across) LayFurtherRows(site, fill, grain);

    const float size = grain * fill.sizes.back();
    smallest = std::min(smallest, size * 0.6F);
    const float edgeSize = grain * fill.sizes.front();
    // The first pass takes wide gaps with larger gems, the second fills what is left with round
    // ones. With grain 1, sizes 1 and 0.8 and a smallest of 0.3, they range from 0.6 to 1.35 and
    // from 0.3 to 0.8.
    FillGaps(site, {std::max(smallest, edgeSize * 0.6F), size + edgeSize * kGapAllowance, fill.cuts.back()});
    FillGaps(site, {smallest, size});
    Swell(site, first);
}

Color ColorAt(const Fill& fill, float grain, Vec point, float depth) {
    const int count = static_cast<int>(fill.colors.size());
    if (count == 1) return fill.colors.front();
    if (fill.fade) {
        const Vec way = Heading(*fill.fade);
        const Box bounds = fill.shape.Bounds();
        const float length = glm::dot(bounds.Size(), glm::abs(way));
        // The speckle shifts the point by up to 0.65 grains either way, which makes the border
        // between two colours ragged. The clamp below catches shares pushed outside 0 to 1.
        const float share = (glm::dot(point - bounds.Centre(), way) + Speckle(point) * grain * 1.3F) / length + 0.5F;
        return fill.colors[std::clamp(static_cast<int>(share * count), 0, count - 1)];
    }
    if (fill.rows == 0 && (fill.around || fill.across)) {
        depth = Progress(fill, point) + (fill.around ? 0.35F * grain : 0);
    }
    // Row thicknesses are taken off until nothing is left: with rows of 1.07, a depth of 1.5
    // leaves 0.43, then -0.64, so the point is in row 1.
    int row = 0;
    while ((depth -= Thickness(StyleOfRow(fill, grain, row))) > 0) ++row;
    return fill.cycle ? fill.colors[row % count] : ItemFor(fill.colors, row);
}

float RowsDepth(const Fill& fill, float grain, int rows) {
    float depth = 0;
    for (int row = 0; row < rows; ++row) depth += Thickness(StyleOfRow(fill, grain, row));
    return depth;
}

}  // namespace Pelmar::Tools::Pictures
