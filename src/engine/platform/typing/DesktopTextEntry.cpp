#include <SDL.h>

#include <algorithm>

#include "engine/rendering/Screen.hpp"
#include "engine/text/editing/ITextEntry.hpp"

namespace Pelmar::Engine {
namespace {

class DesktopTextEntry final : public ITextEntry {
public:
    void BeginTyping() override { SDL_StartTextInput(); }
    void EndTyping() override { SDL_StopTextInput(); }

    void SetCaretBounds(const Rect& bounds) override {
        SDL_Window* window = SDL_GetKeyboardFocus();
        if (!window) return;
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // The screen is centred in the window, as large as fits.
        const Vec2 windowSize(width, height);
        const Vec2 screen = Screen::Size().ToVec2();
        const float scale = std::min(windowSize.x / screen.x, windowSize.y / screen.y);
        const Vec2 topLeft = (windowSize - screen * scale) / 2.f + Vec2{bounds.x, screen.y - bounds.Max().y} * scale;
        SDL_Rect area{RoundToInt(topLeft.x), RoundToInt(topLeft.y), 1, RoundToInt(bounds.height * scale)};
        SDL_SetTextInputRect(&area);
    }

    std::string Clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

/// Without a window there is no input method, and the clipboard is the run's own.
class WindowlessTextEntry final : public ITextEntry {
public:
    void BeginTyping() override {}
    void EndTyping() override {}
    void SetCaretBounds(const Rect& /*bounds*/) override {}
    std::string Clipboard() const override { return clipboard_; }
    void SetClipboard(const std::string& text) override { clipboard_ = text; }

private:
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<ITextEntry> ITextEntry::CreateForPlatform() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return std::make_unique<DesktopTextEntry>();
    return std::make_unique<WindowlessTextEntry>();
}

}  // namespace Pelmar::Engine
