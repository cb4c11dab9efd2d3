#pragma once

#include <string>
#include <vector>

#include "pictures/drawing/Drawing.hpp"

namespace Pelmar::Tools::Pictures {

/// A cut in a colour.
struct Ink {
    Cut cut;
    Color color;
};

/// All that a mandala follows from; the rest is drawn by lot from the seed.
struct MandalaRecipe {
    std::string id;
    std::string category;
    int folds = 8;
    unsigned seed = 0;
    std::vector<Color> palette;                     ///< The last colour is the usual ground between the ornaments.
    std::vector<Ink> inks;                          ///< It grows until it has used all of these.
    float radius = 30;                              ///< And until it is about this large, in the units of a drawing.
    std::vector<std::vector<Color>> otherPalettes;  ///< One for each further colour model.
};

/// Grows a mandala from its heart, ring by ring: bands, petals, arches, fans and medallions.
[[nodiscard]] Drawing DrawMandala(const MandalaRecipe& recipe);

}  // namespace Pelmar::Tools::Pictures
