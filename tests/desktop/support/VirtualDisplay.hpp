#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/support/ChildProcess.hpp"

namespace Pelmar::Testing {

/// A point in a window, in pixels from its top left.
struct WindowPoint {
    int x = 0;
    int y = 0;
};

/// The pixels of a window, row by row from the top.
struct WindowCapture {
    struct Rgb {
        std::uint8_t r = 0, g = 0, b = 0;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// A display of its own, in memory, for programs that open windows, and the test's connection to it. The mouse is
/// moved by `xdotool`, as by a person.
class VirtualDisplay {
public:
    using WindowId = unsigned long;

    /// What the test needs and the machine lacks, or empty when nothing is missing.
    static std::string MissingTools();

    /// Throws when the display cannot be started.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Such as ":7", for the `DISPLAY` of the programs that should show on it.
    const std::string& Name() const { return name_; }

    /// The first window that the process has shown; throws when none has come by then.
    WindowId WaitForWindowOf(pid_t process, std::chrono::milliseconds timeout);
    WindowCapture Capture(WindowId window);
    /// As the close button of a window's frame does.
    void Close(WindowId window);
    /// As a person drags its frame's corner.
    void Resize(WindowId window, int width, int height);

    /// These press the left button, as a finger touches.
    void Click(WindowId window, WindowPoint point);
    /// Through each point in turn, a few steps between two, with the button down.
    void Drag(WindowId window, const std::vector<WindowPoint>& path);

private:
    struct Connection;

    void RunMouse(const std::vector<std::string>& arguments);

    std::unique_ptr<ChildProcess> server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace Pelmar::Testing
