#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/gpu/Gpu.hpp"

namespace Pelmar::Engine {

/// What the window system says of the back buffer of the window's context: how old its picture is, and whether parts
/// of it can be shown without a swap. Either is asked of the context's own interface, GLX or EGL, as SDL made it;
/// where it says nothing, the back buffer is taken as lost at each swap and shown whole.
class BackBuffer {
public:
    /// Of the context current on this thread, which lives as long as this.
    BackBuffer();
    ~BackBuffer();

    /// The frames since the back buffer's picture was shown: 1 when it holds the last frame, 0 when nobody knows.
    int Age() const;
    bool CanShowParts() const { return copySubBuffer_ != nullptr; }
    /// Copies these pixels of the back buffer to the window, which keeps the back buffer as it is.
    void ShowParts(std::span<const Viewport> parts) const;

private:
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using QuerySurface = unsigned (*)(void* display, void* surface, std::int32_t attribute, std::int32_t* value);

    std::unique_ptr<void, int (*)(void*)> library_;
    void* display_ = nullptr;
    unsigned long glxDrawable_ = 0;
    void* eglSurface_ = nullptr;
    QueryDrawable queryDrawable_ = nullptr;
    CopySubBuffer copySubBuffer_ = nullptr;
    QuerySurface querySurface_ = nullptr;
};

}  // namespace Pelmar::Engine
