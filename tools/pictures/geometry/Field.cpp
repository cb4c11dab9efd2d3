/*
 * Holds samples of a value on a regular grid, reads it between them by bilinear interpolation, and
 * traces the lines where it passes a level. Contours notes for each cell where a line enters and
 * leaves, and JoinCrossings chains these by the sides that cells share.
 */
#include "pictures/geometry/Field.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace Pelmar::Tools::Pictures {
namespace {

/// Where a contour crosses a side of a grid cell, and the side that it crosses next.
struct Crossing {
    Vec entry;
    Vec exit;
    int nextSide;
};

Polyline FollowContour(std::map<int, Crossing>& crossings, int side) {
    Polyline contour{crossings.at(side).entry};
    // Crossings are erased as they are passed, so a loop stops on reaching its start again, and an
    // open contour where no cell goes on.
    for (auto found = crossings.find(side); found != crossings.end(); found = crossings.find(side)) {
        contour.push_back(found->second.exit);
        side = found->second.nextSide;
        crossings.erase(found);
    }
    return contour;
}

std::vector<Polyline> JoinCrossings(std::map<int, Crossing> crossings) {
    // Sides that are entered but that no crossing leads to begin open contours. These go first,
    // since starting one halfway would split it; what remains is loops.
    std::set<int> openEnds;
    for (const auto& [side, crossing] : crossings) openEnds.insert(side);
    for (const auto& [side, crossing] : crossings) openEnds.erase(crossing.nextSide);

    std::vector<Polyline> contours;
    for (const int side : openEnds) contours.push_back(FollowContour(crossings, side));
    while (!crossings.empty()) contours.push_back(FollowContour(crossings, crossings.begin()->first));
    return contours;
}

}  // namespace

// The box is widened to whole cells: from 2.3 to 5.1 cells it takes samples 2 to 6, five in all.
// Two each way are the least that make a cell.
Field::Field(const Box& box, float value)
    : left_(static_cast<int>(std::floor(box.min.x / kCell))),
      bottom_(static_cast<int>(std::floor(box.min.y / kCell))),
      width_(std::max(2, static_cast<int>(std::ceil(box.max.x / kCell)) - left_ + 1)),
      height_(std::max(2, static_cast<int>(std::ceil(box.max.y / kCell)) - bottom_ + 1)),
      samples_(width_ * height_, value) {}

float Field::At(Vec point) const {
    const Vec grid = point / kCell - Vec(left_, bottom_);
    if (grid.x < 0 || grid.y < 0 || grid.x > width_ - 1 || grid.y > height_ - 1) return -kFar;
    // A point on the far edge belongs to the last cell: with five samples, 4.0 gives column 3 and
    // a full step across.
    const int column = std::min(static_cast<int>(grid.x), width_ - 2);
    const int row = std::min(static_cast<int>(grid.y), height_ - 2);
    const float* below = &samples_[row * width_ + column];
    const float* above = below + width_;
    const float across = grid.x - column;
    return glm::mix(glm::mix(below[0], below[1], across), glm::mix(above[0], above[1], across), grid.y - row);
}

std::vector<Polyline> Field::Contours(float level) const {
    std::map<int, Crossing> crossings;
    for (int row = 0; row + 1 < height_; ++row) {
        for (int column = 0; column + 1 < width_; ++column) {
            // Corners and sides run counter-clockwise from the bottom left.
            const int cell = row * width_ + column;
            const std::array<int, 4> corners{cell, cell + 1, cell + 1 + width_, cell + width_};
            // A side is numbered by its lower or left sample, even if it is level and odd if
            // upright, so neighbours agree: in the bottom row, cell 0's right side and cell 1's
            // left side are both 3.
            const std::array<int, 4> sides{2 * cell, 2 * (cell + 1) + 1, 2 * (cell + width_), 2 * cell + 1};
            const auto high = [&](int corner) { return samples_[corners[corner % 4]] > level; };
            const auto crossing = [&](int side) {
                const int from = corners[side % 4];
                const int to = corners[(side + 1) % 4];
                return glm::mix(Position(from % width_, from / width_), Position(to % width_, to / width_),
                                (level - samples_[from]) / (samples_[to] - samples_[from]));
            };
            // A line enters where a high corner is followed by a low one and leaves before the
            // next high one, keeping high ground on its left. Two opposite high corners give two
            // lines.
            for (int in = 0; in < 4; ++in) {
                if (!high(in) || high(in + 1)) continue;
                int out = in + 1;
                while (!high(out + 1)) ++out;
                crossings[sides[in]] = {crossing(in), crossing(out), sides[out % 4]};
            }
        }
    }
    return JoinCrossings(std::move(crossings));
}

}  // namespace Pelmar::Tools::Pictures
