/*
 * Starts SDL's video, opens a window with an OpenGL ES context and puts the recorder's frames on
 * it. Both constructors go through `Open`; one stops there and stays unseen, the other then sizes,
 * centres and shows the window. `Present` redraws only what has changed, judged by what it noted
 * at the call before. SDL measures the window in its own units and the drawing in pixels, and
 * `Density` converts between them.
 */
#include "engine/platform/window/Window.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/images/ImageCodec.hpp"
#include "engine/platform/window/BackBuffer.hpp"
#include "engine/rendering/FrameRecorder.hpp"
#include "engine/storage/Resources.hpp"

namespace Pelmar::Engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
constexpr int kMinWindowSide = 160;

// Call it straight after the SDL call that failed, as it quotes SDL's latest error.
[[noreturn]] void ThrowVideoError(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// The icon is optional: if it cannot be read, decoded or given a surface, the window goes without.
void ShowIcon(SDL_Window& window) {
    const auto file = Resources::LoadBytes("WindowIcon.png");
    const auto icon = file ? ImageCodec::Decode(*file, ImageCodec::Alpha::Untouched) : std::nullopt;
    if (!icon) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, icon->Width(), icon->Height(), 0, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!surface) return;
    // A bitmap's rows go upwards, a surface's downwards.
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    // Steps by `pitch`, since a surface's rows may be padded beyond their pixels.
    for (int y = 0; y < surface->h; ++y) std::ranges::copy(icon->Row(surface->h - 1 - y), rows + y * surface->pitch);
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

Window::Video::Video(const char* driver) {
    // The hints come before `SDL_Init`, which reads some of them as it starts. This one leaves
    // signals alone, so that Ctrl+C in a terminal ends the process instead of becoming a quit
    // event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a finger would arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Long compositions then come whole, as `SDL_TEXTEDITING_EXT`, whose text `EventPump` has to
    // free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // This priority beats even the environment variable. With no driver given, the choice stays
    // with SDL and the user.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowVideoError("there is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window()
    : video_(kOffscreenDriver), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // A context needs a window to belong to, even when nothing is to be seen.
    Open("", {1, 1});
}

Window::Window(const std::string& title, DeviceKind device, ScreenOrientation orientation, std::optional<float> scale)
    : video_(nullptr), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL falls back on this driver by itself, and the game would run unseen.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == kOffscreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Reached only if neither a hint nor the environment names a driver; asking for the
        // offscreen one is allowed.
        throw std::runtime_error("there is no display to open a window on");
    }
    ScreenSettings screen{device, orientation, scale.value_or(1)};
    Open(title, screen.SizeInPixels());

    const int display = SDL_GetWindowDisplayIndex(window_.get());
    // A scale that the caller gave is kept. The usable bounds are in window units, so they are
    // turned into pixels for `ScaleToFit`. If SDL cannot tell them, the scale stays 1.
    if (SDL_Rect usable; !scale && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        screen.scale = ScaleToFit(screen, {RoundToInt(usable.w * Density()), RoundToInt(usable.h * Density())});
    }
    Screen::Configure(screen);
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) Screen::SetRefreshRate(mode.refresh_rate);
    Screen::Rotated().Subscribe(*this, [this] { FollowRotation(); });

    ResizeTo(Screen::Size().ToVec2());
    SDL_SetWindowMinimumSize(window_.get(), kMinWindowSide, kMinWindowSide);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    ShowIcon(*window_);
    // Shown only now, so that the player does not see it change size and jump to the centre.
    SDL_ShowWindow(window_.get());
    SDL_GL_SetSwapInterval(1);
    // On desktops SDL starts with text input on. It is stopped here, so that it runs only between
    // `BeginTyping` and `EndTyping`.
    SDL_StopTextInput();
    onDesktop_ = true;
}

Window::~Window() = default;

void Window::Open(const std::string& title, PixelSize size) {
    // SDL picks the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) ThrowVideoError("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) ThrowVideoError("OpenGL ES 3 is not available");
    // Creating the context has made it current, which `BackBuffer` relies on to find it.
    backBuffer_ = std::make_unique<BackBuffer>();
}

void Window::Present() {
    const FrameRecorder& recorder = FrameRecorder::Current();
    // With the same revision and no whole frame owed, the window already shows this picture, and
    // neither drawing nor a swap is needed.
    if (shownRevision_ == recorder.Revision() && framesToDrawWhole_ == 0) return;
    // The changes are counted from the revision shown last, so this must come before
    // `shownRevision_` is overwritten. Each call pays off one owed whole frame: with 2 owed, the
    // next two calls draw everything, even if the recorder has nothing new.
    const ChangedParts changed =
        framesToDrawWhole_ > 0 ? ChangedParts::Everything() : recorder.ChangedSince(shownRevision_);
    framesToDrawWhole_ = std::max(framesToDrawWhole_ - 1, 0);
    shownRevision_ = recorder.Revision();
    const PixelSize pixels = SizeInPixels();
    // Shown in parts, the back buffer keeps the frame; a swap may leave it with anything.
    const int age = shownInParts_ ? 1 : backBuffer_->Age();
    const WindowChange shown = Gpu::Current().DrawToWindow(
        recorder.Frame(), Letterbox(recorder.FrameSize(), pixels).Picture(), pixels, changed, age);
    // Parts are copied only when the drawing was partial and the window system can do it;
    // otherwise the buffers are swapped. The flag tells the next call that the back buffer still
    // holds this frame, at age 1.
    shownInParts_ = !shown.whole && backBuffer_->CanShowParts();
    if (shownInParts_) return backBuffer_->ShowParts(shown.parts);
    SDL_GL_SwapWindow(window_.get());
}

bool Window::IsMinimized() const {
    // A hidden window counts too, which includes the one that `Open` leaves hidden for a run
    // without a display.
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::Raise() {
    if (IsMinimized()) SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

Vec2 Window::Size() const {
    PixelSize units;
    SDL_GetWindowSize(window_.get(), &units.width, &units.height);
    return units.ToVec2();
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    // The letterbox is worked out anew at each call, so it follows every resize and turn. It works
    // in pixels, hence the density.
    return Letterbox(Screen::Size(), SizeInPixels()).ToScreen(windowPoint * Density());
}

Vec2 Window::ToWindow(Vec2 screenPoint) const {
    return Letterbox(Screen::Size(), SizeInPixels()).ToWindow(screenPoint) / Density();
}

PixelSize Window::SizeInPixels() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
    return pixels;
}

float Window::Density() const {
    // Pixels per window unit, such as 2 when 600 units are drawn with 1200 pixels. The height
    // stands for both directions.
    return SizeInPixels().height / Size().y;
}

void Window::ResizeTo(Vec2 pixels) {
    const Vec2 units = pixels / Density();
    SDL_SetWindowSize(window_.get(), RoundToInt(units.x), RoundToInt(units.y));
}

void Window::FollowRotation() {
    // A maximised or fullscreen window keeps its size, and the letterbox alone takes up the turn.
    if (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // The picture keeps the size that the player has given it.
    const Vec2 before = Letterbox({Screen::Height(), Screen::Width()}, SizeInPixels()).Picture().size.ToVec2();
    // The screen has turned already, so its sides were swapped back above to find the old picture.
    // If it went from 400x800 to 800x400 in a window of 500x800 pixels, the old picture was
    // 400x800 and the window becomes 800x400, without the side bands.
    ResizeTo({before.y, before.x});
}

}  // namespace Pelmar::Engine
