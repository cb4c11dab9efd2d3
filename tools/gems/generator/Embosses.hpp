#pragma once

#include <string>

#include "gems/art/Bitmap.hpp"

namespace Pelmar::Tools {

/// The hollows that empty slots press into the paper, as light and shade over whatever lies beneath.
struct EmbossAtlas {
    Bitmap image;
    /// JSON: "pixelsPerUnit", and "sprites" from names to [x, y, width, height] in pixels from the bottom left. The
    /// sprite "<shape number>_<v>" is for a slot turned v twelfths of a turn clockwise; mirrored, the 60 of them serve
    /// every angle.
    std::string index;
};

EmbossAtlas RenderEmbosses();

}  // namespace Pelmar::Tools
