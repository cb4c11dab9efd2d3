#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window/Letterbox.hpp"
#include "engine/runtime/Object.hpp"

struct SDL_Window;

namespace Pelmar::Engine {

class BackBuffer;

/// The desktop window with its OpenGL ES context. The constructors throw, with a line for the player, when either
/// cannot be had.
class Window final : public Object {
public:
    /// A context alone, which needs no display.
    Window();
    /// Shows a window and configures `Screen` for it. Without a scale, it is fitted to the display.
    Window(const std::string& title, DeviceKind device, ScreenOrientation orientation, std::optional<float> scale);
    ~Window() override;

    /// Shows the last recorded frame, unless the window shows it already; of a frame that follows the one shown, it
    /// draws only what changed.
    void Present();
    /// What the window showed has been lost, or no longer fits it: the next frames are drawn whole.
    void Invalidate() { framesToDrawWhole_ = kFramesToDrawWholeAfterALoss; }

    /// False for a context alone.
    bool IsOnDesktop() const { return onDesktop_; }
    bool IsMinimized() const;
    /// Brings the window to the front, where the desktop allows it.
    void Raise();

    /// In the desktop's units, which on a dense display are larger than pixels.
    Vec2 Size() const;
    /// Between the desktop's units, from the window's top-left corner, and screen pixels.
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

private:
    struct Video {
        /// None lets SDL choose the driver.
        explicit Video(const char* driver);
        ~Video();
    };

    void Open(const std::string& title, PixelSize size);
    PixelSize SizeInPixels() const;
    float Density() const;
    void ResizeTo(Vec2 pixels);
    void FollowRotation();

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<BackBuffer> backBuffer_;
    /// Two, as the window system may give the back buffer a new size only at the first frame's swap, after which the
    /// window would keep what that frame drew at the old size.
    static constexpr int kFramesToDrawWholeAfterALoss = 2;

    std::optional<std::uint64_t> shownRevision_;
    int framesToDrawWhole_ = 0;
    bool onDesktop_ = false;
    /// The last frame was shown without a swap.
    bool shownInParts_ = false;
};

}  // namespace Pelmar::Engine
