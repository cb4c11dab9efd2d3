#pragma once

#include <memory>

#include "engine/math/Rect.hpp"

namespace Pelmar::Engine {
class Texture;
}

namespace Pelmar::Vorlin {

/// A picture as it stands on the screen, for a transition to start from or to end on.
struct PictureOnScreen {
    /// In the world.
    Rect rect;
    /// None while the image has not arrived.
    std::shared_ptr<Engine::Texture> texture;
};

}  // namespace Pelmar::Vorlin
