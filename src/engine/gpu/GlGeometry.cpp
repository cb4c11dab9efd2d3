/*
 * Records the layout of `Vertex` in a vertex array once, then refills its two buffers on each
 * upload.
 */
#include "engine/gpu/GlGeometry.hpp"

#include <cstddef>

namespace Pelmar::Engine {

GlGeometry::GlGeometry() {
    glBindVertexArray(array_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());

    GLuint location = 0;
    const auto declare = [&](GLint components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Attributes take locations 0 to 3 in the order declared below. Types other than float are
        // normalised, so a colour byte of 255 reads as 1.0.
        glVertexAttribPointer(location++, components, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    declare(2, GL_FLOAT, offsetof(Vertex, position));
    declare(2, GL_FLOAT, offsetof(Vertex, uv));
    declare(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    declare(4, GL_FLOAT, offsetof(Vertex, extra));
}

void GlGeometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    glBindVertexArray(array_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    // The vertex array remembers its index buffer, so binding the array was enough;
    // `GL_ARRAY_BUFFER` is not part of it and is bound separately.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

}  // namespace Pelmar::Engine
