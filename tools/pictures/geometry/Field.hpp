#pragma once

#include <vector>

#include "pictures/geometry/Plane.hpp"

namespace Pelmar::Tools::Pictures {

/// A function of the plane sampled on a grid over a box, most often the depth inside a shape. All fields share one
/// lattice, so they combine sample by sample.
class Field {
public:
    static constexpr float kCell = 0.5F;

    Field(const Box& box, float value);

    [[nodiscard]] int Width() const { return width_; }
    [[nodiscard]] int Height() const { return height_; }
    [[nodiscard]] Vec Position(int column, int row) const { return Vec(left_ + column, bottom_ + row) * kCell; }
    [[nodiscard]] Box Bounds() const { return {Position(0, 0), Position(width_ - 1, height_ - 1)}; }
    [[nodiscard]] float* Row(int row) { return &samples_[row * width_]; }

    /// Interpolated; -kFar outside the box.
    [[nodiscard]] float At(Vec point) const;
    /// The lines on which the field equals `level`, with the higher ground on their left.
    [[nodiscard]] std::vector<Polyline> Contours(float level) const;

    /// Replaces each sample within `box` by `update(position, sample)`.
    template <typename Update>
    void Apply(const Box& box, Update update) {
        const Box part = box.Within(Bounds());
        if (part.Empty()) return;
        const glm::ivec2 first = glm::ivec2(glm::ceil(part.min / kCell)) - glm::ivec2(left_, bottom_);
        const glm::ivec2 last = glm::ivec2(glm::floor(part.max / kCell)) - glm::ivec2(left_, bottom_);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                Row(row)[column] = update(Position(column, row), Row(row)[column]);
            }
        }
    }

private:
    int left_;
    int bottom_;
    int width_;
    int height_;
    std::vector<float> samples_;
};

}  // namespace Pelmar::Tools::Pictures
