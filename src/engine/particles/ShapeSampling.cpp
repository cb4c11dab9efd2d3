/*
 * Draws random places and directions of birth for particles. Sample gets a point and a direction
 * around the origin from InUnplacedShape, then applies the shape's scale, angle, position and
 * spread, so the helpers leave all of those out.
 */
#include "engine/particles/ShapeSampling.hpp"

#include "engine/data/Random.hpp"
#include "engine/graphics/Mesh.hpp"

namespace Pelmar::Engine::Particles {
namespace {

constexpr Vec2 kUp{0, 1};

Birthplace InCircle(const Shape& shape) {
    const Vec2 direction = Rotated(kUp, Random::Range(0.f, 360.f));
    // The square root keeps births even over the area: with an inner radius of 0, a draw of 0.25
    // reaches 0.5, so a quarter of them fall in the inner half. The inner radius is a share of the
    // radius.
    const float reach = std::sqrt(Random::Range(shape.innerRadius * shape.innerRadius, 1.f));
    return {direction * (reach * shape.radius), direction};
}

Birthplace OnBoxOutline() {
    const Vec2 normal = Rotated(kUp, 90.f * static_cast<float>(Random::Range(0, 4)));
    return {normal / 2.f + Vec2{-normal.y, normal.x} * Random::Range(-0.5f, 0.5f), normal};
}

/// The outline is taken to run through the vertices in their order, passing over a fan's hub at the origin.
Birthplace OnMeshOutline(const Mesh* mesh) {
    auto vertices = mesh ? mesh->Vertices() : std::span<const Vertex>{};
    if (!vertices.empty() && NearlyEqual(vertices.front().position, {0, 0})) vertices = vertices.subspan(1);
    if (vertices.empty()) return {{0, 0}, kUp};

    const auto edgeEnd = [&](std::size_t index) { return vertices[(index + 1) % vertices.size()].position; };
    const auto edgeLength = [&](std::size_t index) { return Distance(vertices[index].position, edgeEnd(index)); };
    float perimeter = 0;
    for (std::size_t index = 0; index < vertices.size(); ++index) perimeter += edgeLength(index);

    float along = perimeter * Random::Value();
    std::size_t edge = 0;
    // On a unit square a distance of 2.5 ends on edge 2 with 0.5 left. The walk stops at the last
    // edge even if rounding leaves a little too much.
    for (; edge + 1 < vertices.size() && along > edgeLength(edge); ++edge) along -= edgeLength(edge);
    const Vec2 point = Lerp(vertices[edge].position, edgeEnd(edge), InverseLerp(0, edgeLength(edge), along));
    return {point, Normalized(point)};
}

Birthplace InUnplacedShape(const Shape& shape) {
    switch (shape.type) {
        case Shape::Type::Circle:
            break;
        case Shape::Type::Line:
            return {{Random::Range(-shape.radius, shape.radius), 0}, kUp};
        case Shape::Type::Box:
            return {{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)}, kUp};
        case Shape::Type::BoxOutline:
            return OnBoxOutline();
        case Shape::Type::MeshOutline:
            return OnMeshOutline(shape.mesh.get());
    }
    return InCircle(shape);
}

}  // namespace

Birthplace Sample(const Shape& shape) {
    const auto [position, direction] = InUnplacedShape(shape);
    // The scale comes before the turn, so it acts along the shape's own axes. The direction is
    // only turned, which keeps its length.
    return {Rotated(position * shape.scale, shape.angle) + shape.position,
            Rotated(direction, shape.angle + Random::Range(-shape.spread, shape.spread))};
}

}  // namespace Pelmar::Engine::Particles
