/*
 * Holds the one screen state in the runtime and derives the other measures from it. Device and
 * orientation give the size in points, and the scale turns that into whole pixels. The pixel size
 * is stored, so whatever changes the settings must work it out again, as Configure and
 * SetOrientation do.
 */
#include "engine/rendering/Screen.hpp"

#include <optional>

#include "engine/rendering/FrameRecorder.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {
namespace {

constexpr Vec2 kPhonePoints{390, 844};
constexpr Vec2 kTabletPoints{768, 1024};
constexpr int kUsualRefreshRate = 60;

struct ScreenState {
    ScreenSettings settings;
    // Must stay below settings, as members are initialised in order of declaration and this one
    // reads them.
    PixelSize size = settings.SizeInPixels();
    bool autoRotation = false;
    int refreshRate = kUsualRefreshRate;
    std::optional<int> targetFrameRate;
    Event<> rotated;
};

ScreenState& TheScreen() {
    return Runtime::Get<ScreenState>();
}

}  // namespace

Vec2 ScreenSettings::SizeInPoints() const {
    const Vec2 upright = device == DeviceKind::Tablet ? kTabletPoints : kPhonePoints;
    // Landscape swaps the sides: a phone becomes 844 by 390 points.
    return orientation == ScreenOrientation::Portrait ? upright : Vec2{upright.y, upright.x};
}

PixelSize ScreenSettings::SizeInPixels() const {
    return {RoundToInt(SizeInPoints().x * scale), RoundToInt(SizeInPoints().y * scale)};
}

namespace Screen {

void Configure(const ScreenSettings& settings) {
    ScreenState& screen = TheScreen();
    screen.settings = settings;
    screen.size = settings.SizeInPixels();
    // IsTablet reads the stored settings, so this has to follow their assignment.
    screen.autoRotation = IsTablet();
}

PixelSize Size() {
    return TheScreen().size;
}

int Width() {
    return Size().width;
}

int Height() {
    return Size().height;
}

float Scale() {
    return TheScreen().settings.scale;
}

Vec2 SizeInPoints() {
    // Taken from the rounded pixels, so it can differ a little from the settings' own size: at
    // scale 1.1, 844 points become 928 pixels, which are about 843.6 points.
    return Size().ToVec2() / Scale();
}

bool IsTablet() {
    return TheScreen().settings.device == DeviceKind::Tablet;
}

Rect SafeArea() {
    // The insets are in points, so they are taken off before the scaling to pixels.
    const Rect points = TheScreen().settings.safeAreaInsets.Shrink(Rect::FromCorners({0, 0}, SizeInPoints()));
    return Rect::FromCorners(points.Min() * Scale(), points.Max() * Scale());
}

ScreenOrientation Orientation() {
    return TheScreen().settings.orientation;
}

void SetOrientation(ScreenOrientation orientation) {
    ScreenState& screen = TheScreen();
    if (orientation == screen.settings.orientation) return;
    screen.settings.orientation = orientation;
    screen.size = screen.settings.SizeInPixels();
    screen.rotated.Raise();
}

bool AutoRotation() {
    return TheScreen().autoRotation;
}

void SetAutoRotation(bool allowed) {
    TheScreen().autoRotation = allowed;
}

void Turn() {
    if (!AutoRotation()) return;
    const bool portrait = Orientation() == ScreenOrientation::Portrait;
    SetOrientation(portrait ? ScreenOrientation::Landscape : ScreenOrientation::Portrait);
}

Event<>& Rotated() {
    return TheScreen().rotated;
}

int RefreshRate() {
    return TheScreen().refreshRate;
}

void SetRefreshRate(int framesPerSecond) {
    TheScreen().refreshRate = framesPerSecond > 0 ? framesPerSecond : kUsualRefreshRate;
}

int TargetFrameRate() {
    // Until a target is set, this follows the refresh rate, even when that changes later.
    return TheScreen().targetFrameRate.value_or(RefreshRate());
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or less removes the target.
    TheScreen().targetFrameRate = framesPerSecond > 0 ? std::optional(framesPerSecond) : std::nullopt;
}

TexturePtr Capture() {
    const FrameRecorder& recorder = FrameRecorder::Current();
    return Texture::FromDrawing(recorder.Frame(), recorder.FrameSize());
}

}  // namespace Screen

}  // namespace Pelmar::Engine
