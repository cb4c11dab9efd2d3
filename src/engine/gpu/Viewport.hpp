#pragma once

#include "engine/images/Bitmap.hpp"

namespace Pelmar::Engine {

/// A rectangle of a target, in pixels from its bottom-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    PixelSize size;

    bool operator==(const Viewport&) const = default;
};

}  // namespace Pelmar::Engine
