#include "gems/generator/Faceting.hpp"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Pelmar::Tools {
namespace {

/// A ring of the corners of facets: a shrunken copy of the outline at some height. A cut is the hull of its rings.
struct Ring {
    int count;    // corners spaced evenly along the outline; kCorners takes the outline's own
    float phase;  // where the first lies, in spacings from the start of the outline
    float scale;
    float height;  // in half-widths of the stone
};
constexpr int kCorners = 0;

struct Design {
    std::vector<Ring> rings;
    float keel;  // 0 shrinks a long stone towards its centre, 1 towards a ridge along its length
    float refractiveIndex;
};

/// A table, stars, kites and upper halves over a pavilion of `mains` long facets.
Design BrilliantDesign(int mains, float keel) {
    const float across = std::cos(3.14159265f / static_cast<float>(mains));
    constexpr float kCrownSlope = 0.687f, kPavilionSlope = 0.863f, kGirdle = -0.03f;
    constexpr float kTable = 0.55f, kStars = 0.77f, kLowerHalves = 0.25f;
    return {{{mains, 0, kTable, (1 - kTable) * kCrownSlope},
             {mains, 0.5f, kStars, (1 - kStars * across) * kCrownSlope},
             {2 * mains, 0, 1, 0},
             {2 * mains, 0, 1, kGirdle},
             {mains, 0.5f, kLowerHalves, kGirdle - (1 - kLowerHalves * across) * kPavilionSlope},
             {mains, 0, 0, kGirdle - kPavilionSlope}},
            keel,
            2.2f};
}

/// Terraces parallel to the outline, each of one width, at the given slopes in degrees.
Design StepDesign(float crownStep, const std::vector<float>& crown, const std::vector<float>& pavilion) {
    Design design{{{kCorners, 0, 1, 0}, {kCorners, 0, 1, -0.03f}}, 1, 2};
    const auto addTerraces = [&](Ring ring, float step, float direction, const std::vector<float>& slopes) {
        for (const float slope : slopes) {
            ring.scale -= step;
            ring.height += direction * step * std::tan(glm::radians(slope));
            design.rings.push_back(ring);
        }
    };
    addTerraces(design.rings[0], crownStep, 1, crown);
    addTerraces(design.rings[1], 1 / static_cast<float>(pavilion.size()), -1, pavilion);
    return design;
}

/// A square whose pavilion is chevrons running into its corners.
Design PrincessDesign() {
    return {{{4, 0, 0.62f, 0.245f},
             {4, 0.5f, 0.8f, 0.18f},
             {8, 0, 1, 0},
             {8, 0, 1, -0.03f},
             {4, 0.5f, 0.8f, -0.42f},
             {4, 0.5f, 0.58f, -0.64f},
             {4, 0.5f, 0.38f, -0.815f},
             {4, 0.5f, 0.18f, -0.965f},
             {4, 0, 0, -1.08f}},
            0,
            2.2f};
}

/// A dome of triangles round a small table.
Design RoseDesign() {
    return {{{6, 0, 0.36f, 0.35f},
             {6, 0.5f, 0.62f, 0.285f},
             {12, 0, 0.8f, 0.16f},
             {12, 0.5f, 1, 0},
             {12, 0, 1, -0.03f},
             {6, 0.5f, 0.5f, -0.55f},
             {6, 0, 0, -0.92f}},
            0,
            2.1f};
}

Design DesignOf(Cut cut) {
    switch (cut) {
        case Cut::assher:
            return StepDesign(0.15f, {45, 33, 21}, {54, 47, 41, 36, 31});
        case Cut::emeraude:
            return StepDesign(0.15f, {46, 34, 21}, {54, 46, 40, 33});
        case Cut::rectangle:
            return StepDesign(0.17f, {42, 25}, {52, 43, 35});
        case Cut::carre:
            return PrincessDesign();
        case Cut::goutte:
            return RoseDesign();
        case Cut::trillion:
            return BrilliantDesign(6, 0);
        case Cut::navette:
        case Cut::ovale:
            return BrilliantDesign(8, 0.3f);
        default:
            return BrilliantDesign(8, 0);
    }
}

/// The point at a share of the outline's length from its start.
glm::vec2 PointAlong(const std::vector<glm::vec2>& outline, float share) {
    const auto next = [&](std::size_t i) { return outline[(i + 1) % outline.size()]; };
    float remaining = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) remaining += share * glm::distance(outline[i], next(i));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float length = glm::distance(outline[i], next(i));
        if (remaining <= length) return glm::mix(outline[i], next(i), remaining / length);
        remaining -= length;
    }
    return outline.front();
}

/// The heart's right lobe, rounded off under the left one so that it is convex. It starts at the heart's point.
std::vector<glm::vec2> RightLobe(const std::vector<glm::vec2>& heart) {
    std::vector<glm::vec2> lobe(heart.begin() + std::ssize(heart) / 2, heart.end());
    lobe.insert(lobe.end(), {heart.front(), {-0.2f, 0}, {-0.24f, -0.16f}, {-0.16f, -0.34f}});
    return lobe;
}

std::vector<glm::vec3> Corners(Cut cut, const std::vector<glm::vec2>& outline, const Design& design) {
    const glm::vec2 half = CutSize(cut) / 2.f;
    const float halfWidth = std::min(half.x, half.y);
    // A stone that narrows to a point is deepest off the middle of its sprite.
    const glm::vec2 centre = glm::vec2(0, cut == Cut::coeur ? 0.03f : 0) +
                             glm::vec2(0, cut == Cut::poire || cut == Cut::goutte || cut == Cut::trillion ? -0.1f : 0);
    const float depthUnit =
        cut == Cut::trillion || cut == Cut::coeur || cut == Cut::goutte ? 0.88f * halfWidth : halfWidth;

    std::vector<glm::vec3> corners;
    for (const Ring& ring : design.rings) {
        const glm::vec2 scale = glm::mix(glm::vec2(ring.scale), 1.f - (1 - ring.scale) * halfWidth / half, design.keel);
        const int count = ring.count == kCorners ? static_cast<int>(outline.size()) : ring.count;
        for (int i = 0; i < count; ++i) {
            const float share = (static_cast<float>(i) + ring.phase) / static_cast<float>(count);
            const glm::vec2 point = ring.count == kCorners ? outline[i] : PointAlong(outline, share);
            corners.emplace_back(centre + (point - centre) * scale, ring.height * depthUnit);
        }
    }
    return corners;
}

/// Tries every three corners, which is quick enough for the few dozen of a cut.
std::vector<Facet> Hull(const std::vector<glm::vec3>& corners) {
    constexpr float kTolerance = 2e-5f, kLeastArea = 1e-4f, kSameNormal = 0.99999f;
    std::vector<Facet> facets;
    const auto consider = [&](glm::vec3 normal, glm::vec3 through) {
        const auto isOutside = [&](glm::vec3 corner) { return glm::dot(normal, corner - through) > kTolerance; };
        const auto isSame = [&](const Facet& facet) { return glm::dot(facet.normal, normal) > kSameNormal; };
        if (std::ranges::none_of(corners, isOutside) && std::ranges::none_of(facets, isSame)) {
            facets.push_back({normal, glm::dot(normal, through)});
        }
    };
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                const glm::vec3 area = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
                if (glm::length(area) < kLeastArea) continue;
                consider(glm::normalize(area), corners[a]);
                consider(-glm::normalize(area), corners[a]);
            }
        }
    }
    return facets;
}

}  // namespace

Faceting FacetingOf(Cut cut) {
    constexpr float kLeastCrownRise = 0.2f;
    const Design design = DesignOf(cut);
    Faceting faceting{.body = Hull(Corners(cut, CutOutline(cut), design)), .refractiveIndex = design.refractiveIndex};
    faceting.crown = cut == Cut::coeur ? Hull(Corners(cut, RightLobe(CutOutline(cut)), design)) : faceting.body;
    std::erase_if(faceting.crown, [](const Facet& facet) { return facet.normal.z < kLeastCrownRise; });
    return faceting;
}

}  // namespace Pelmar::Tools
