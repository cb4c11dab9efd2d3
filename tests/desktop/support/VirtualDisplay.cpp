/*
 * Runs an X server without a screen, and lets a test see and steer a program's window on it. The
 * constructor starts the server, learns its display number through a pipe and only then connects,
 * since the connection needs that name. Looking at windows, resizing and closing them go through
 * this Xlib connection, while the mouse is moved by a separate tool that is run once for each
 * gesture.
 */
#include "desktop/support/VirtualDisplay.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace Pelmar::Testing {
namespace {

constexpr const char* kServer = "Xvfb";
constexpr const char* kMouse = "xdotool";
constexpr auto kServerStartTimeout = std::chrono::seconds(10);
/// The mouse moves in steps of about this many pixels, each held for a frame or so.
constexpr int kDragStepPixels = 12;
constexpr const char* kDragStepSeconds = "0.02";

/// Reads the display number that the server writes once it accepts connections.
std::string ReadDisplayNumber(int descriptor) {
    // Read one character at a time up to the line's end, so "99" and a newline give "99".
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + kServerStartTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{descriptor, POLLIN, 0};
        // Waits in slices of 100 ms, so that the deadline is looked at even while the server stays
        // silent.
        if (::poll(&ready, 1, 100) <= 0) continue;
        char character = 0;
        // A read of 0 bytes means that no process holds the writing end any more, so waiting
        // longer would be useless.
        if (::read(descriptor, &character, 1) != 1) break;
        if (character == '\n') return number;
        number.push_back(character);
    }
    throw std::runtime_error("The virtual display did not start");
}

/// Xlib's own handler ends the process on any error, such as asking about a window that has just gone.
int IgnoreErrors(Display*, XErrorEvent*) {
    // With this handler a failed request shows only in what the Xlib call returns, which is why
    // the callers check for null or zero.
    return 0;
}

}  // namespace

// Owns the Xlib connection from its opening to its end. The error handler that it sets holds for
// the whole test process, not just for this connection.
struct VirtualDisplay::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (!display) throw std::runtime_error("Cannot connect to the virtual display " + name);
        XSetErrorHandler(IgnoreErrors);
    }
    ~Connection() { XCloseDisplay(display); }

    std::optional<pid_t> PidOf(Window window) const {
        // True asks only for an atom that exists: while no program has used the name, no window
        // can carry the property.
        const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
        if (pidAtom == None) return std::nullopt;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                               &data) != Success ||
            !data) {
            return std::nullopt;
        }
        // Xlib hands out 32-bit property items as longs, whatever the size of a long, hence the
        // cast to unsigned long.
        const auto pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
        return count == 1 ? std::optional(pid) : std::nullopt;
    }

    // Looks at the direct children of the root window only. A window that has been created but not
    // yet mapped is passed over, so a caller never gets one that cannot be captured yet.
    std::optional<Window> ShownWindowOf(pid_t process) const {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return std::nullopt;
        std::optional<Window> found;
        for (unsigned int index = 0; index < count && !found; ++index) {
            XWindowAttributes attributes;
            // A window without a process number gives an empty optional, which equals no process.
            if (PidOf(children[index]) == process && XGetWindowAttributes(display, children[index], &attributes) &&
                attributes.map_state == IsViewable) {
                found = children[index];
            }
        }
        // The loop stops through its condition instead of returning, so the list is freed when a
        // window was found too.
        if (children) XFree(children);
        return found;
    }

    Display* display;
};

// Gives an empty string when nothing is missing, and "Xvfb and xdotool" when both are.
std::string VirtualDisplay::MissingTools() {
    std::string missing;
    for (const char* tool : {kServer, kMouse}) {
        if (!ChildProcess::IsInstalled(tool)) missing += std::string(missing.empty() ? "" : " and ") + tool;
    }
    return missing;
}

VirtualDisplay::VirtualDisplay() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("Cannot make a pipe");
    try {
        // With -displayfd the server picks a free display number itself and writes it to
        // descriptor 3, which is the pipe's writing end in the child. Tests that run at the same
        // time therefore need not agree on numbers.
        server_ = std::make_unique<ChildProcess>(ChildProcess::Options{
            .command = {kServer, "-displayfd", "3", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"},
            .descriptor3 = pipe[1]});
        ::close(pipe[1]);
        // The test's own writing end is closed by now; were it open, the death of the server would
        // not end the pipe, and the read would wait out its whole timeout.
        name_ = ":" + ReadDisplayNumber(pipe[0]);
        ::close(pipe[0]);
    } catch (...) {
        ::close(pipe[0]);
        // The members built so far are destroyed as the exception leaves the constructor, and with
        // them a server that has already started.
        throw;
    }
    connection_ = std::make_unique<Connection>(name_);
}

// Defaulted here because Connection is a complete type only in this file.
VirtualDisplay::~VirtualDisplay() = default;

// Asks again every 50 ms, as the program needs time to create and map its window. A program that
// ends early is noticed only when the timeout has passed.
VirtualDisplay::WindowId VirtualDisplay::WaitForWindowOf(pid_t process, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<Window> window = connection_->ShownWindowOf(process)) return *window;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    throw std::runtime_error("The program showed no window");
}

WindowCapture VirtualDisplay::Capture(WindowId window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(connection_->display, window, &attributes))
        throw std::runtime_error("The window is gone");
    XImage* image = XGetImage(connection_->display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("Cannot read the window's pixels");
    // Moves a channel down to the lowest bits by the zeros under its mask. With the mask 0xff00
    // the shift is 8, and the pixel 0x12ab34 gives 0xab. The mask must not be zero, for which the
    // count of zeros is undefined.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        const int shift = __builtin_ctzl(mask);
        return static_cast<std::uint8_t>((pixel & mask) >> shift);
    };
    WindowCapture capture{attributes.width, attributes.height, {}};
    capture.pixels.reserve(static_cast<std::size_t>(capture.width) * capture.height);
    for (int y = 0; y < capture.height; ++y) {
        for (int x = 0; x < capture.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            // Pushed row by row from the top, the order on which every lookup by y * width + x
            // relies.
            capture.pixels.push_back(
                {channel(pixel, image->red_mask), channel(pixel, image->green_mask), channel(pixel, image->blue_mask)});
        }
    }
    XDestroyImage(image);
    return capture;
}

// Asks the program to close the window by the WM_DELETE_WINDOW message instead of destroying it,
// so the program can end in its own way and give an exit code.
void VirtualDisplay::Close(WindowId window) {
    Display* display = connection_->display;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    // Nothing here waits for an answer, so without the flush the message could stay in Xlib's
    // buffer.
    XFlush(display);
}

// Returns before the window has its new size; a caller has to wait for a capture that shows it.
void VirtualDisplay::Resize(WindowId window, int width, int height) {
    XResizeWindow(connection_->display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(connection_->display);
}

// The point counts from the window's top left corner, and the short pause lets the program see the
// pointer arrive before the button goes down.
void VirtualDisplay::Click(WindowId window, WindowPoint point) {
    const std::string id = std::to_string(window);
    RunMouse({"mousemove", "--window", id, std::to_string(point.x), std::to_string(point.y), "sleep", kDragStepSeconds,
              "click", "1"});
}

// Builds the whole gesture as one command, so that the button is pressed and released within a
// single run of the tool. A path of one point is a press and a release on the spot, and an empty
// one does nothing.
void VirtualDisplay::Drag(WindowId window, const std::vector<WindowPoint>& path) {
    if (path.empty()) return;
    const std::string id = std::to_string(window);
    const auto moveTo = [&id](std::vector<std::string>& arguments, double x, double y) {
        arguments.insert(arguments.end(), {"mousemove", "--window", id, std::to_string(std::lround(x)),
                                           std::to_string(std::lround(y)), "sleep", kDragStepSeconds});
    };
    std::vector<std::string> arguments;
    moveTo(arguments, path.front().x, path.front().y);
    arguments.insert(arguments.end(), {"mousedown", "1", "sleep", "0.1"});
    for (std::size_t index = 1; index < path.size(); ++index) {
        const WindowPoint from = path[index - 1], to = path[index];
        // From (0, 0) to (30, 40) is 50 pixels, which makes 4 steps of 12.5 each. At least one
        // step is made, so that two equal points do not lead to a division by zero.
        const int steps = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / kDragStepPixels));
        for (int step = 1; step <= steps; ++step) {
            // The last step has a share of exactly 1, so every point of the path is itself
            // touched.
            const double share = static_cast<double>(step) / steps;
            moveTo(arguments, from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
        }
    }
    arguments.insert(arguments.end(), {"sleep", "0.1", "mouseup", "1"});
    RunMouse(arguments);
}

void VirtualDisplay::RunMouse(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{kMouse};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Named after the display without its colon, ":99" giving "vorlin-mouse-99", so that tests on
    // different displays do not write to the same file.
    const std::string output = (std::filesystem::temp_directory_path() / ("vorlin-mouse-" + name_.substr(1))).string();
    const int code = ChildProcess::Run({.command = command, .environment = {"DISPLAY=" + name_}, .outputFile = output});
    std::ifstream file(output);
    const std::string said{std::istreambuf_iterator<char>(file), {}};
    // Removed before the exit code is looked at, so that a failed gesture leaves no file behind
    // either.
    std::filesystem::remove(output);
    if (code != 0) throw std::runtime_error("The mouse could not be moved: " + said);
}

}  // namespace Pelmar::Testing
