/*
 * Builds unchanging meshes from vertices and triangle indices, and measures the box around vertex
 * positions. The shorter `Create` measures the box and hands over to the longer one, so both pass
 * the same index check.
 */
#include "engine/graphics/Mesh.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Pelmar::Engine {

MeshPtr Mesh::Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Rect bounds) {
    // Looking at the largest index is enough: with 4 vertices, 3 passes and 4 throws. The
    // emptiness test comes first because an empty range has no maximum.
    if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) {
        throw std::invalid_argument("A mesh names a vertex that it does not have");
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices_ = std::move(vertices);
    mesh->indices_ = std::move(indices);
    mesh->bounds_ = bounds;
    return mesh;
}

MeshPtr Mesh::Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices) {
    // Measured in a step of its own, before the vertices are moved away.
    const Rect bounds = BoundsOf(vertices);
    return Create(std::move(vertices), std::move(indices), bounds);
}

Rect BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    Vec2 min = vertices[0].position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices.subspan(1)) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    return Rect::FromCorners(min, max);
}

}  // namespace Pelmar::Engine
