#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/Mesh.hpp"
#include "engine/math/Affine.hpp"

namespace Pelmar::Engine {

class Shader;
class Texture;

/// What may be drawn on, in world units: `bounds`, less the corners of `rounded` when `radius` is above zero.
struct Clip {
    Rect bounds;
    Rect rounded;
    float radius = 0;

    bool operator==(const Clip&) const = default;
};

/// One draw call.
struct DrawCommand {
    const Shader* shader = nullptr;
    int pass = 0;
    bool textured = false;
    bool blended = true;
    Clip clip;
    /// Without a mesh, the indices are the list's own.
    MeshPtr mesh;
    /// Where the shader may place the mesh's vertices, in world units, when the mesh's bounds do not say; none when
    /// they do.
    std::optional<Rect> reach;
    Affine objectToWorld;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    /// Where the shader's inputs start in the list; they follow in the shader's order. An array is one entry of
    /// `arrays`.
    std::uint32_t firstValue = 0;
    std::uint32_t firstArray = 0;
    std::uint32_t firstTexture = 0;

    bool operator==(const DrawCommand&) const = default;
};

/// A recorded picture: all that the GPU needs to draw it, now or later. Equal lists give equal pictures, which is how a
/// still screen avoids being drawn again.
struct DrawList {
    /// Each array starts at a multiple of this many floats, the most that a GPU may ask of a uniform block.
    static constexpr std::size_t kArrayAlignment = 64;
    static constexpr std::size_t AlignedArraySize(std::size_t floats) {
        return (floats + kArrayAlignment - 1) / kArrayAlignment * kArrayAlignment;
    }

    struct TextureUse {
        std::shared_ptr<const Texture> texture;
        std::uint32_t version = 0;

        bool operator==(const TextureUse&) const = default;
    };

    /// One array of a draw: the list's own floats, or an array that its owner shares with the list and never changes
    /// while anyone holds it, which is what spares copying the many sprites of a batch into each frame. Two lists that
    /// share the same array therefore hold the same values.
    struct ArrayUse {
        std::shared_ptr<const std::vector<float>> shared;
        /// In `arrayFloats`, without `shared`.
        std::uint32_t first = 0;
        /// The shader's, which the array's values are cut or filled up with zeros to.
        std::uint32_t floatCount = 0;
        /// Where it starts in the block of all the arrays that the GPU is given, in floats.
        std::uint32_t blockOffset = 0;

        bool operator==(const ArrayUse&) const = default;
    };

    /// Maps the world onto the target, whose corners are (-1, -1) and (1, 1).
    Affine worldToTarget;
    Color32 background{0, 0, 0, 0};
    std::vector<DrawCommand> commands;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<float> values;
    std::vector<ArrayUse> arrays;
    std::vector<float> arrayFloats;
    std::vector<TextureUse> textures;

    /// Its values, of which there may be fewer than `floatCount`.
    std::span<const float> FloatsOf(const ArrayUse& array) const;
    /// The floats of the block of all the arrays.
    std::size_t ArrayBlockSize() const;
    /// Keeps the view, the background and the memory.
    void ClearCommands();
    bool operator==(const DrawList& other) const;
};

}  // namespace Pelmar::Engine
