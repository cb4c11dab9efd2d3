/*
 * Fits the screen's picture into a window, maps points between the two and picks a scale for a
 * display. `ToScreen` and `ToWindow` undo each other, both flipping the y axis. The screen's sides
 * must not be zero, as they are divided by.
 */
#include "engine/platform/window/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace Pelmar::Engine {

Letterbox::Letterbox(PixelSize screen, PixelSize window) : screen_(screen), window_(window) {
    // The tighter side decides: a 1000x2000 screen in a 1000x1000 window has ratios 1 and 0.5, so
    // the picture is 500x1000 at x 250, y 0.
    const Vec2 ratio = window.ToVec2() / screen.ToVec2();
    const Vec2 size = screen.ToVec2() * std::min(ratio.x, ratio.y);
    // At least one pixel a side, because `ToScreen` divides by this size.
    picture_.size = {std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1)};
    picture_.x = (window.width - picture_.size.width) / 2;
    picture_.y = (window.height - picture_.size.height) / 2;
}

Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
    const Vec2 inPicture{windowPoint.x - picture_.x, window_.height - windowPoint.y - picture_.y};
    return inPicture * screen_.ToVec2() / picture_.size.ToVec2();
}

Vec2 Letterbox::ToWindow(Vec2 screenPoint) const {
    const Vec2 inPicture = screenPoint * picture_.size.ToVec2() / screen_.ToVec2();
    return {inPicture.x + picture_.x, window_.height - inPicture.y - picture_.y};
}

float ScaleToFit(const ScreenSettings& screen, PixelSize display) {
    // Leaves room for the title bar.
    constexpr float kUsableShare = 0.94f;
    // Halves keep hairlines crisp; a small display cannot afford such big steps.
    constexpr float kCoarseSteps = 2, kFineSteps = 20;
    constexpr float kMinScale = 0.25f;

    Vec2 points = screen.SizeInPoints();
    // A tablet is measured by its longer side both ways, so that it still fits once turned.
    if (screen.device == DeviceKind::Tablet) points = Vec2(std::max(points.x, points.y));
    const Vec2 ratio = display.ToVec2() * kUsableShare / points;
    const float largest = std::min(ratio.x, ratio.y);
    const float steps = largest >= 1 ? kCoarseSteps : kFineSteps;
    // Rounds down, so as not to outgrow the display: 1080 pixels for 800 points give 1.269, in
    // halves 1; for 2000 points 0.5076, in twentieths 0.5. The lower limit wins even where the
    // display is too small for it.
    return std::max(std::floor(largest * steps) / steps, kMinScale);
}

}  // namespace Pelmar::Engine
