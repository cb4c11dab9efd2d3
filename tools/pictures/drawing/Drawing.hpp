#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "pictures/geometry/Shape.hpp"
#include "pictures/geometry/Symmetry.hpp"
#include "pictures/mosaic/Slot.hpp"

namespace Pelmar::Tools::Pictures {

/// An area paved with rows of gems, from its outline inwards. In each list the last item serves all further rows.
struct Fill {
    static constexpr int kAllRows = 1000;

    Shape shape;
    std::optional<Shape> clip;
    std::vector<Color> colors;
    std::vector<Cut> cuts{Cut::brillant};
    std::vector<float> sizes{1};  ///< In grains.
    float tilt = 0;               ///< Of the gems against their row; a quarter turn points them outwards.
    int rows = kAllRows;          ///< How many rows follow the outline.
    bool rim = false;             ///< Only those rows are laid, and the rest of the area hides nothing.
    bool apart = false;           ///< The images of the shape keep their own outlines where they overlap.
    bool cycle = false;           ///< The colours repeat.
    std::optional<Vec> around;    ///< The further rows circle this point.
    std::optional<float> across;  ///< The further rows run straight, on this bearing.
    std::optional<float> fade;    ///< The colours blend towards this bearing, not row by row.
};

/// Gems strung along curves, taking the colours in turn.
struct Line {
    std::vector<Polyline> curves;
    std::vector<Color> colors;
    Cut cut = Cut::brillant;
    float startSize = 1;  ///< In grains.
    float endSize = 1;
    float tilt = 0;
};

/// Gems placed one by one. They shrink together until they no longer touch.
struct Jewels {
    std::vector<Slot> slots;
};

struct Layer {
    std::variant<Fill, Line, Jewels> content;
    Symmetry symmetry;
};

/// What a picture is made from: layers on a canvas about 100 units wide, each hiding those before it.
struct Drawing {
    std::string id;
    std::string category;
    float grain = 3.4F;    ///< The diameter of an ordinary gem.
    float finest = 0.44F;  ///< The diameter of the smallest gem in a gap, in grains.
    float extent = 744;    ///< The longer side of the finished figure in the view box.
    std::string source;    ///< Changes whenever the drawing does.
    std::vector<Layer> layers;
    std::vector<Recoloring> recolorings;
};

}  // namespace Pelmar::Tools::Pictures
