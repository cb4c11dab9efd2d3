/*
 * Builds the outlines and strokes of drawings as polylines with enough points to look smooth.
 * Spline joins knots with cubic Bézier spans, and the box, star, heart and petal are knots given
 * to it. Arc makes the circle, the oval, the box's corners and the ends of a band. Closed outlines
 * repeat their first point exactly, through Closed or through Spline's last span.
 */
#include "pictures/geometry/Curves.hpp"

#include <algorithm>

#include "pictures/geometry/Track.hpp"

namespace Pelmar::Tools::Pictures::Curves {
namespace {

constexpr float kSegmentLength = 1.5F;

int SegmentsFor(float length, int atLeast) {
    // A length of 10 gives 6.67, so 7 segments; short curves get the minimum.
    return std::max(atLeast, static_cast<int>(std::ceil(length / kSegmentLength)));
}

/// The direction in which a smooth curve passes `at`; zero at a corner.
Vec Through(const Knot& before, const Knot& at, const Knot& after) {
    // Zero also stands for a free end, where Spline passes the knot itself as its neighbour.
    // Normalizing the difference of equal points would divide by zero.
    if (at.corner || before.point == at.point || after.point == at.point) return {0, 0};
    return glm::normalize(glm::normalize(at.point - before.point) + glm::normalize(after.point - at.point));
}

// The curve must already end on `from`, and the two points must differ, as the chord is divided by
// its length.
void AppendSpan(Polyline& curve, Vec from, Vec leaving, Vec to, Vec arriving) {
    const float length = glm::distance(from, to);
    const Vec chord = (to - from) / length;
    // A free end mirrors the other end's direction, which makes the span an arc.
    const auto mirrored = [&](Vec other) {
        return other == Vec(0, 0) ? chord : chord * (2 * glm::dot(other, chord)) - other;
    };
    // The order matters when both directions are zero: `leaving` becomes the chord, `arriving` its
    // mirror image, which is the chord again, and the span is straight.
    if (leaving == Vec(0, 0)) leaving = mirrored(arriving);
    if (arriving == Vec(0, 0)) arriving = mirrored(leaving);
    const float handle = length * 0.36F;
    const Vec first = from + leaving * handle;
    const Vec second = to - arriving * handle;
    const int segments = SegmentsFor(length, 3);
    for (int i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        const float u = 1 - t;
        curve.push_back(from * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + to * (t * t * t));
    }
    // The end is added as given rather than computed, so that spans meet and closed curves end
    // without rounding.
    curve.push_back(to);
}

Polyline Closed(Polyline curve) {
    if (glm::distance(curve.back(), curve.front()) < 1e-3F) curve.pop_back();
    curve.push_back(curve.front());
    return curve;
}

void Append(Polyline& curve, const Polyline& more) {
    curve.insert(curve.end(), more.begin(), more.end());
}

}  // namespace

Polyline Spline(std::span<const Knot> knots, bool closed) {
    const int count = static_cast<int>(knots.size());
    // Closed curves wrap, so knot -1 is the last one. Open ones repeat the end knot, which makes
    // Through return zero there.
    const auto knot = [&](int i) { return knots[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Polyline curve{knots.front().point};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        if (knot(i).point == knot(i + 1).point) continue;
        AppendSpan(curve, knot(i).point, Through(knot(i - 1), knot(i), knot(i + 1)), knot(i + 1).point,
                   Through(knot(i), knot(i + 1), knot(i + 2)));
    }
    return curve;
}

Polyline Arc(Vec centre, float fromRadius, float toRadius, float fromBearing, float toBearing) {
    const float sweep = std::abs(toBearing - fromBearing);
    // The larger radius bounds the length of a spiral. The minimum grows with the sweep, so that
    // tiny arcs stay round: 8 segments for a quarter turn, 27 for a full one.
    const int segments = SegmentsFor(sweep * std::max(fromRadius, toRadius), 2 + static_cast<int>(sweep * 4));
    Polyline arc;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        arc.push_back(centre + Heading(std::lerp(fromBearing, toBearing, t)) * std::lerp(fromRadius, toRadius, t));
    }
    return arc;
}

Polyline Circle(Vec centre, float radius) {
    return Closed(Arc(centre, radius, radius, 0, kTurn));
}

Polyline Oval(Vec centre, Vec radii, float bearing) {
    const float longer = std::max(radii.x, radii.y);
    Polyline oval = Circle({0, 0}, longer);
    // Squeezes the circle along the shorter axis: radii of 3 and 6 halve x and keep y.
    for (Vec& point : oval) point *= radii / longer;
    return Frame::At(centre, 1, bearing)(oval);
}

Polyline RoundedBox(Vec centre, Vec size, float cornerRadius) {
    std::vector<Knot> knots;
    float bearing = 0;
    for (const Vec corner : {Vec(1, 1), Vec(1, -1), Vec(-1, -1), Vec(-1, 1)}) {
        // The corners go round in the order of the bearings, a quarter turn each. A box of 4 by 2
        // with a corner radius of 0.5 has its pivots 1.5 and 0.5 from the centre.
        const Vec pivot = centre + corner * (size / 2.0F - cornerRadius);
        for (const Vec point : Arc(pivot, cornerRadius, cornerRadius, bearing, bearing + kPi / 2)) {
            knots.push_back({point, true});
        }
        bearing += kPi / 2;
    }
    return Spline(knots, true);
}

Polyline Star(Vec centre, float outerRadius, float innerRadius, int points) {
    std::vector<Knot> knots;
    for (int i = 0; i < 2 * points; ++i) {
        knots.push_back({centre + Heading(kPi * i / points) * (i % 2 == 0 ? outerRadius : innerRadius), true});
    }
    return Spline(knots, true);
}

Polyline Heart(Vec centre, float radius) {
    // The notch and the tip are the sharp knots. The left half mirrors the right, so a change to
    // one side needs the same on the other.
    std::vector<Knot> knots{{{0, 0.56F}, true}, {{0.45F, 0.88F}},    {{0.92F, 0.63F}},   {{0.96F, 0.08F}},
                            {{0.55F, -0.47F}},  {{0, -0.95F}, true}, {{-0.55F, -0.47F}}, {{-0.96F, 0.08F}},
                            {{-0.92F, 0.63F}},  {{-0.45F, 0.88F}}};
    for (Knot& knot : knots) knot.point = centre + knot.point * radius;
    return Spline(knots, true);
}

Polyline Petal(Vec base, Vec tip, float width, float belly) {
    const Vec widest = glm::mix(base, tip, belly);
    const Vec side = Left(glm::normalize(tip - base)) * (width / 2);
    // A belly of 0.5 leaves both ends pointed, 0.8 rounds the tip and 0.2 rounds the base.
    const Knot knots[] = {{base, belly >= 0.35F}, {widest + side}, {tip, belly <= 0.65F}, {widest - side}};
    return Spline(knots, true);
}

Polyline Band(const Polyline& spine, float startWidth, float endWidth) {
    const Track track(spine);
    const int segments = SegmentsFor(track.Length(), 2);
    Polyline outline;
    Polyline back;
    // The ends are left to the caps. The outline runs up one side, round the end, down the other
    // side in reverse and round the start; another order would make it cross itself.
    for (int i = 1; i < segments; ++i) {
        const float t = static_cast<float>(i) / segments;
        const float at = t * track.Length();
        const Vec side = Left(track.Direction(at, kSegmentLength)) * (std::lerp(startWidth, endWidth, t) / 2);
        outline.push_back(track.At(at) + side);
        back.push_back(track.At(at) - side);
    }
    const auto cap = [&](Vec centre, Vec outwards, float width) {
        Append(outline, Arc(centre, width / 2, width / 2, Bearing(outwards) - kPi / 2, Bearing(outwards) + kPi / 2));
    };
    cap(spine.back(), track.Direction(track.Length(), kSegmentLength), endWidth);
    outline.insert(outline.end(), back.rbegin(), back.rend());
    cap(spine.front(), -track.Direction(0, kSegmentLength), startWidth);
    return Closed(outline);
}

}  // namespace Pelmar::Tools::Pictures::Curves
