#pragma once

#include <glm/gtc/type_precision.hpp>

#include <string>
#include <vector>

namespace Pelmar::Tools {

/// An RGBA image of eight bits a channel with straight alpha, its top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<glm::u8vec4> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(columns * rows, glm::u8vec4(0)) {}

    glm::vec4 At(int x, int y) const { return glm::vec4(pixels[y * width + x]) / 255.f; }
    void Set(int x, int y, glm::vec4 color) { pixels[y * width + x] = glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f; }

    /// Where a pixel's centre lies when the image, `size` wide and high, is centred on the origin with y up.
    glm::vec2 Position(int x, int y, glm::vec2 size) const {
        return ((glm::vec2(x, y) + 0.5f) / glm::vec2(width, height) - 0.5f) * glm::vec2(size.x, -size.y);
    }

    std::string EncodePng() const;
};

}  // namespace Pelmar::Tools
