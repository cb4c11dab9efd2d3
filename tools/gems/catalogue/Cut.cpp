/*
 * Holds the name, proportions and outline of each cut, and measures how far a point lies from an
 * outline. A shape is first drawn at any convenient scale, mostly by sampling a curve round a full
 * turn, and then fitted to its sprite. CutOutline() does this for all cuts on its first call and
 * keeps the result. Tables and outlines are indexed by the value of the cut, so their order must
 * follow the enum.
 */
#include "gems/catalogue/Cut.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Pelmar::Tools {
namespace {

using Outline = std::vector<glm::vec2>;

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kCurvePoints = 96;

/// Samples `point(angle)` round a full turn.
template <typename Curve>
Outline Sample(Curve point) {
    Outline outline;
    for (int i = 0; i < kCurvePoints; ++i) outline.push_back(point(kTurn * static_cast<float>(i) / kCurvePoints));
    return outline;
}

/// The unit vector `angle` radians counter-clockwise from straight up.
glm::vec2 FromTop(float angle) {
    // A quarter turn gives (-1, 0), the left side, so rising angles run counter-clockwise as the
    // outlines require.
    return {-std::sin(angle), std::cos(angle)};
}

Outline Superellipse(float exponent) {
    return Sample([exponent](float angle) {
        const glm::vec2 way = FromTop(angle);
        // An exponent of 2 gives a circle and a greater one pushes the corners out: on the
        // diagonal x and y are 0.71 for 2 but 0.81 for 3.3.
        return way / std::pow(std::pow(std::abs(way.x), exponent) + std::pow(std::abs(way.y), exponent), 1 / exponent);
    });
}

/// A greater `taper` draws the point out.
Outline Teardrop(float taper) {
    // The width is scaled by a factor that grows from 0 at the top to 1 at the bottom, while the
    // height stays that of a circle. Angles stay within one turn, so the half-angle's sine is not
    // negative and the power is defined.
    return Sample([taper](float angle) { return FromTop(angle) * glm::vec2(std::pow(std::sin(angle / 2), taper), 1); });
}

Outline Navette() {
    constexpr float kHalfArc = 0.92f;  // radians; two such arcs make a lens twice as long as it is wide
    return Sample([](float angle) {
        // Folds the angle into a wave between -0.92 and 0.92 that sweeps each arc from end to end.
        // At a quarter turn it gives the left tip, about (-0.80, 0).
        const float along = std::asin(std::sin(angle)) / (kTurn / 4) * kHalfArc;
        // Lowering the arc by cos(kHalfArc) puts its ends on the axis, and the sign of the cosine
        // picks the upper or lower arc. The top is at about 0.39, and 0.80 / 0.39 matches the
        // 2.018 in CutSize().
        return glm::vec2(-std::sin(along), std::copysign(std::cos(along) - std::cos(kHalfArc), std::cos(angle)));
    });
}

Outline Trillion() {
    constexpr float kSide = kTurn / 3;
    constexpr float kBulge = 0.19f;
    return Sample([](float angle) {
        // The corner at which the current side begins; along then runs from 0 to 1 towards the
        // next.
        const float start = std::floor(angle / kSide) * kSide;
        const float along = (angle - start) / kSide;
        // The straight side plus a parabola that vanishes at both corners and peaks at 0.19 in the
        // middle, which moves the middle of a side from 0.5 to 0.69 from the centre.
        return glm::mix(FromTop(start), FromTop(start + kSide), along) +
               FromTop(start + kSide / 2) * (4 * kBulge * along * (1 - along));
    });
}

/// Starts in the cleft.
Outline Heart() {
    constexpr int kSteps = 16;
    const glm::vec2 controls[] = {{0, 0.66f},  {-0.1f, 0.88f}, {-0.28f, 1}, {-0.49f, 1},      {-0.79f, 1},
                                  {-1, 0.74f}, {-1, 0.38f},    {-1, -0.2f}, {-0.48f, -0.68f}, {0, -1}};
    Outline outline;
    // Three cubic Bézier curves down the left half; each starts at the control point where the
    // previous one ended, hence the step of 3.
    for (const glm::vec2* c = controls; c + 3 < std::end(controls); c += 3) {
        for (int i = 0; i < kSteps; ++i) {
            // t stops short of 1, because the next curve adds that point itself. A repeated point
            // would make an edge of no length, by which SignedDistance() would divide.
            const float t = static_cast<float>(i) / kSteps, u = 1 - t;
            outline.push_back(u * u * u * c[0] + 3 * u * u * t * c[1] + 3 * u * t * t * c[2] + t * t * t * c[3]);
        }
    }
    // Copied before the tip is added, so that the tip is not mirrored onto itself.
    const Outline left = outline;
    outline.push_back(controls[std::size(controls) - 1]);
    // Climbs back up the right side and leaves out the cleft, which already opens the outline: 48
    // + 1 + 47 = 96 points.
    for (auto point = left.rbegin(); point + 1 != left.rend(); ++point) outline.emplace_back(-point->x, point->y);
    return outline;
}

/// A rectangle with `corner` taken off each corner at 45 degrees.
Outline Octagon(glm::vec2 half, float corner) {
    const glm::vec2 in = half - corner;
    return {{-in.x, half.y}, {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y},
            {in.x, -half.y}, {half.x, -in.y}, {half.x, in.y},   {in.x, half.y}};
}

Outline RoughOutline(Cut cut) {
    switch (cut) {
        case Cut::assher:
            return Octagon({1, 1}, 0.44f);
        case Cut::emeraude:
            // Drawn in the sprite's own proportions, so that fitting scales both axes alike and
            // the corners stay at 45 degrees.
            return Octagon(CutSize(cut), 0.27f);
        case Cut::carre:
        case Cut::rectangle:
            return {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
        case Cut::coeur:
            return Heart();
        case Cut::coussin:
            return Superellipse(3.3f);
        case Cut::goutte:
            return Teardrop(0.92f);
        case Cut::poire:
            return Teardrop(0.9f);
        case Cut::navette:
            return Navette();
        case Cut::trillion:
            return Trillion();
        case Cut::brillant:
        case Cut::ovale:
            break;
    }
    // A circle serves both; fitting stretches it into the oval.
    return Sample(FromTop);
}

Outline FitToSprite(Outline outline, glm::vec2 size) {
    glm::vec2 low = outline.front(), high = low;
    for (const glm::vec2 point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Centres the bounding box on the origin and scales each axis by itself. The oval's leftmost
    // point goes from -1 to -0.5 * 0.718 * 0.98, about -0.35.
    for (glm::vec2& point : outline) point = (point - (low + high) / 2.f) / (high - low) * size * kStoneFill;
    return outline;
}

}  // namespace

std::string_view CutName(Cut cut) {
    constexpr std::string_view kNames[] = {"assher", "brillant", "carre", "coeur", "coussin",   "emeraude",
                                           "goutte", "navette",  "ovale", "poire", "rectangle", "trillion"};
    return kNames[static_cast<int>(cut)];
}

glm::vec2 CutSize(Cut cut) {
    constexpr float kWidthOverHeight[] = {1, 1, 1, 1, 1, 0.736f, 1, 2.018f, 0.718f, 0.723f, 0.732f, 0.95f};
    const float ratio = kWidthOverHeight[static_cast<int>(cut)];
    // The navette, at 2.018, becomes 1 by about 0.496, and the oval, at 0.718, becomes 0.718 by 1.
    return ratio < 1 ? glm::vec2(ratio, 1) : glm::vec2(1, 1 / ratio);
}

const std::vector<glm::vec2>& CutOutline(Cut cut) {
    static const auto outlines = [] {
        std::vector<Outline> all;
        for (const Cut each : kCuts) all.push_back(FitToSprite(RoughOutline(each), CutSize(each)));
        return all;
    }();
    return outlines[static_cast<int>(cut)];
}

// Needs at least one point and no two equal neighbours; the direction of the outline does not
// matter.
float SignedDistance(std::span<const glm::vec2> outline, glm::vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // Starting from the last point makes the first edge the one that closes the outline.
    glm::vec2 from = outline.back();
    for (const glm::vec2 to : outline) {
        const glm::vec2 edge = to - from, offset = point - from;
        // The clamp keeps the nearest point on the edge, so beyond an end the distance is to that
        // end point.
        const glm::vec2 gap = offset - edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.f, 1.f);
        // Squares are compared, so one root at the end is enough.
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Counts the edges that a ray to the right crosses; an odd count means inside. The first
        // test also rules out level edges, so edge.y is not zero in the division, and it counts a
        // corner shared by two edges consistently.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace Pelmar::Tools
