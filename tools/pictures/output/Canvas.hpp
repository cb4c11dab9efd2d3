#pragma once

#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "gems/art/Bitmap.hpp"
#include "pictures/geometry/Plane.hpp"

namespace Pelmar::Tools::Pictures {

/// An image ready to be drawn at any size.
class Sprite {
public:
    explicit Sprite(const Bitmap& bitmap);

    /// The premultiplied copy, of those halved again and again, that suits a drawing `width` pixels wide.
    [[nodiscard]] const Bitmap& Level(float width) const;

private:
    std::vector<Bitmap> levels_;
};

/// An image being painted. Places on it are in pixels from its centre, with y up.
class Canvas {
public:
    /// The background's colour is premultiplied.
    Canvas(int width, int height, glm::vec4 background);

    [[nodiscard]] Vec Size() const { return {width_, height_}; }
    void Draw(const Sprite& sprite, Vec centre, Vec up, Vec size, float opacity = 1);

    [[nodiscard]] std::string EncodePng() const;
    /// Drops the alpha.
    [[nodiscard]] std::string EncodeJpeg(int quality) const;

private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace Pelmar::Tools::Pictures
