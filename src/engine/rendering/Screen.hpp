#pragma once

#include "engine/graphics/Texture.hpp"
#include "engine/math/Rect.hpp"
#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

enum class DeviceKind { Phone, Tablet };
enum class ScreenOrientation { Portrait, Landscape };

/// The screen that the game is shown on, at the start of the run.
struct ScreenSettings {
    DeviceKind device = DeviceKind::Phone;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    /// Pixels a point.
    float scale = 2;
    /// In points. A window has no notch, so only tests set this.
    Insets safeAreaInsets;

    Vec2 SizeInPoints() const;
    PixelSize SizeInPixels() const;
};

/// The screen as the game sees it. Its size changes only by rotation, whatever becomes of the window.
/// Screen coordinates are pixels from the bottom-left corner.
namespace Screen {

/// Called once at start-up, before anything is laid out.
void Configure(const ScreenSettings& settings);

PixelSize Size();
int Width();
int Height();
/// Pixels a point.
float Scale();
Vec2 SizeInPoints();
bool IsTablet();
/// In pixels.
Rect SafeArea();

ScreenOrientation Orientation();
/// Turns the screen at once, locked or not.
void SetOrientation(ScreenOrientation orientation);
/// Whether the player may turn the screen; at first only a tablet's.
bool AutoRotation();
void SetAutoRotation(bool allowed);
/// The player turns the device: the screen follows if it may.
void Turn();
/// Raised when the new size is in force.
Event<>& Rotated();

/// The display's frames a second.
int RefreshRate();
void SetRefreshRate(int framesPerSecond);
/// The most frames a second that the game runs at; at first the refresh rate.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// The last frame that was shown, whatever has been built or moved since.
TexturePtr Capture();

}  // namespace Screen

}  // namespace Pelmar::Engine
