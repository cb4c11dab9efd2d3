#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Vertex.hpp"
#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {

class Mesh;
using MeshPtr = std::shared_ptr<const Mesh>;

/// Triangles that never change, kept on the GPU once drawn; both sides are visible. Geometry that changes is submitted
/// to a `DrawContext` each frame instead.
class Mesh {
public:
    /// Three indices a triangle. `bounds` must hold the vertices wherever the shader puts them.
    static MeshPtr Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, Rect bounds);
    /// With the bounds of the vertices.
    static MeshPtr Create(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const Vertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    const Rect& Bounds() const { return bounds_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Rect bounds_;
};

/// The smallest rectangle around the positions.
Rect BoundsOf(std::span<const Vertex> vertices);

}  // namespace Pelmar::Engine
