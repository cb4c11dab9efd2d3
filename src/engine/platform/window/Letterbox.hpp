#pragma once

#include "engine/gpu/Gpu.hpp"
#include "engine/rendering/Screen.hpp"

namespace Pelmar::Engine {

/// Where the screen's picture lies in a window: as large as fits without changing its shape, and centred.
class Letterbox {
public:
    Letterbox(PixelSize screen, PixelSize window);

    Viewport Picture() const { return picture_; }
    /// Window points are in pixels from the top-left corner; screen points in the screen's pixels from the bottom left.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

private:
    PixelSize screen_;
    PixelSize window_;
    Viewport picture_;
};

/// The scale at which the screen, in each way that it can turn, takes most of a display of that many pixels.
float ScaleToFit(const ScreenSettings& screen, PixelSize display);

}  // namespace Pelmar::Engine
