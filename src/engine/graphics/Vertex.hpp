#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color32.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Engine {

struct Vertex {
    Vec2 position{0, 0};
    Vec2 uv{0, 0};
    /// With straight alpha.
    Color32 color;
    /// Whatever else the shader wants to know.
    Vec4 extra{0, 0, 0, 0};
};

/// Four corners in order around the quad, such as bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// The two triangles of a quad.
inline constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

}  // namespace Pelmar::Engine
