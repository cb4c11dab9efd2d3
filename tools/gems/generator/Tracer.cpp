/*
 * Follows a line of sight backwards through a faceted stone and sums the studio light that it
 * picks up. Trace enters with EnterCrown, splits the ray with Reflectance and walks from wall to
 * wall with NextWall. The share that leaves at a wall is gathered from the studio, and the rest
 * bounces on with a smaller weight. Facet normals must have unit length and point outwards,
 * because gaps and cosines are read straight from dot products.
 */
#include "gems/generator/Tracer.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pelmar::Tools {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// The share of light that a surface mirrors. `ratio` is the refractive index before it over that behind it.
float Reflectance(float cosine, float ratio) {
    // By Snell's law this is the squared sine behind the surface. From 1 on nothing gets through,
    // and returning early keeps the square root real. Cosine 1 with ratio 0.5 gives 1/9.
    const float sineSquared = ratio * ratio * (1 - cosine * cosine);
    if (sineSquared >= 1) return 1;
    const float behind = std::sqrt(1 - sineSquared);
    const float across = (ratio * cosine - behind) / (ratio * cosine + behind);
    const float along = (cosine - ratio * behind) / (cosine + ratio * behind);
    return (across * across + along * along) / 2;
}

struct Entry {
    glm::vec3 point, normal;
    float edge;
};

// The surface is the lowest facet plane above the point. Facets are tested at a positive x, so the
// list need only describe that half, and the sign is put back at the end.
Entry EnterCrown(const std::vector<Facet>& crown, glm::vec2 point) {
    Entry entry{{std::abs(point.x), point.y, kFar}, {}, 0};
    for (const Facet& facet : crown) {
        const float height =
            (facet.distance - glm::dot(glm::vec2(facet.normal), glm::vec2(entry.point))) / facet.normal.z;
        if (height < entry.point.z) {
            entry.point.z = height;
            entry.normal = facet.normal;
        }
    }
    constexpr float kEdgeWidth = 0.006f, kFaintestFold = 0.03f, kClearFold = 0.1f;
    for (const Facet& facet : crown) {
        const float gap = facet.distance - glm::dot(facet.normal, entry.point);
        if (gap > kEdgeWidth) continue;
        const float fold = glm::length(glm::cross(entry.normal, facet.normal));
        if (fold < kFaintestFold) continue;
        // Gap over fold, the sine between the two facets, is the distance to their shared edge
        // along the surface: 0.0003 over 0.1 is 0.003, a nearness of about 0.68. The entry facet
        // has no fold with itself and is skipped above, before the division.
        const float nearness = 1 - glm::smoothstep(0.2f * kEdgeWidth, kEdgeWidth, gap / fold);
        entry.edge = std::max(entry.edge, nearness * glm::smoothstep(kFaintestFold, kClearFold, fold));
    }
    entry.point.x = point.x;
    if (point.x < 0) entry.normal.x = -entry.normal.x;
    return entry;
}

struct Wall {
    std::size_t facet = 0;
    float distance = kFar;
};

Wall NextWall(const std::vector<Facet>& body, glm::vec3 point, glm::vec3 way) {
    // The nearest wall is the one closing fastest for its gap, which needs no test of the side that a facet faces.
    constexpr float kLeastGap = 1e-6f;
    Wall wall;
    float fastest = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        // After a bounce the point lies on a wall, where rounding may make the gap zero or
        // negative. The floor keeps the division valid.
        const float gap = std::max(body[i].distance - glm::dot(body[i].normal, point), kLeastGap);
        const float closing = glm::dot(body[i].normal, way);
        if (closing > fastest * gap) {
            fastest = closing / gap;
            wall.facet = i;
        }
    }
    wall.distance = 1 / fastest;
    return wall;
}

}  // namespace

TracedLight Trace(const Faceting& faceting, const Studio& studio, glm::vec2 point) {
    constexpr glm::vec3 kEye(0, 0, 3.5f);  // near enough for each facet to show a gradient
    constexpr int kBounces = 7;
    constexpr float kFaintest = 0.03f, kHaze = 0.12f, kTrappedShare = 0.6f;

    const Entry entry = EnterCrown(faceting.crown, point);
    const float index = faceting.refractiveIndex;
    TracedLight light{.edge = entry.edge};
    glm::vec3 at = entry.point;
    glm::vec3 way = glm::normalize(at - kEye);
    const float mirrored = Reflectance(-glm::dot(way, entry.normal), 1 / index);
    studio.Gather(glm::reflect(way, entry.normal), mirrored, light.surface);

    // Facets that face the upper right are a little brighter in every frame, which gives the stone its relief.
    float weight = (1 - mirrored) * (1 + 0.6f * glm::dot(glm::vec2(entry.normal), glm::vec2(0.6f, 0.8f)));
    way = glm::refract(way, entry.normal, 1 / index);
    for (int bounce = 0; bounce < kBounces && weight > kFaintest; ++bounce) {
        const Wall wall = NextWall(faceting.body, at, way);
        const glm::vec3 normal = faceting.body[wall.facet].normal;
        at += way * wall.distance;
        weight *= std::exp(-kHaze * wall.distance);
        const float kept = Reflectance(glm::dot(way, normal), index);
        if (kept < 1) {
            // Two of seven exits are tinted: facet 5 at bounce 2 gives 0, which is warm.
            const std::size_t hue = (wall.facet + bounce) % 7;
            PerFrame& sum = hue == 0 ? light.warm : hue == 3 ? light.cool : light.inner;
            studio.Gather(glm::refract(way, -normal, index), weight * (1 - kept), sum);
        }
        weight *= kept;
        way = glm::reflect(way, normal);
    }
    studio.Gather(way, weight * kTrappedShare, light.inner);
    // The tinted exits went to their own sums only, so they are added here to make `inner` the
    // whole.
    for (int i = 0; i < kFrameCount; ++i) light.inner[i] += light.warm[i] + light.cool[i];
    return light;
}

}  // namespace Pelmar::Tools
