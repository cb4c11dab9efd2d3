#pragma once

#include <cstdint>
#include <span>

#include "engine/gpu/GlObject.hpp"
#include "engine/graphics/Vertex.hpp"

namespace Pelmar::Engine {

/// Vertices and indices on the GPU, laid out as the vertex prelude reads them.
class GlGeometry {
public:
    GlGeometry();

    void Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    GLuint VertexArray() const { return array_.Name(); }

private:
    GlVertexArray array_;
    GlBuffer vertices_;
    GlBuffer indices_;
};

}  // namespace Pelmar::Engine
