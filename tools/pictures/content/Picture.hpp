#pragma once

#include <string>
#include <vector>

#include "pictures/drawing/Drawing.hpp"

namespace Pelmar::Tools::Pictures {

/// The side of every picture's view box.
inline constexpr float kViewBox = 800;
/// From this many slots on, a picture offers the magic gem.
inline constexpr std::size_t kLargePicture = 400;

/// The slots that take one gem.
struct Step {
    const CatalogueGem* gem = nullptr;
    std::vector<std::size_t> slots;
    bool givesColors = false;  ///< The model's cards and numbers take this gem's colours.
    bool magic = false;
};

/// One way to paint a picture by numbers.
struct ColorModel {
    std::string id;
    std::vector<Step> steps;
};

/// A picture as the game gets it.
struct Picture {
    std::string id;
    std::string category;
    std::vector<Slot> slots;         ///< In the view box, whose origin is its centre.
    std::vector<ColorModel> models;  ///< The default one first.
    std::string releaseDate;
    int bannerOrder = 0;
};

/// Fits the composed slots into the view box and makes the colour models. Steps go colour by colour from the back of
/// the drawing to its front, and the slots of a step go clockwise.
[[nodiscard]] Picture MakePicture(const Drawing& drawing, std::vector<Slot> slots);

}  // namespace Pelmar::Tools::Pictures
