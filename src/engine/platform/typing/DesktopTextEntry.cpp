/*
 * Gives text fields typed input, a place for the input method's window and a clipboard.
 * `CreateForPlatform` picks SDL when its video part is running and a plain string otherwise, so
 * video has to be started before the entry is made.
 */
#include <SDL.h>

#include "engine/platform/window/Window.hpp"
#include "engine/text/editing/ITextEntry.hpp"

namespace Pelmar::Engine {
namespace {

class DesktopTextEntry final : public ITextEntry {
public:
    void BeginTyping() override { SDL_StartTextInput(); }
    void EndTyping() override { SDL_StopTextInput(); }

    void SetCaretBounds(const Rect& bounds) override {
        const Window& window = Runtime::Get<Window>();
        // Screen points count upwards and window points downwards, so the corner with the largest
        // y becomes the top edge, and the height below is bottom minus top, which is positive.
        const Vec2 top = window.ToWindow({bounds.x, bounds.Max().y});
        SDL_Rect area{RoundToInt(top.x), RoundToInt(top.y), 1, RoundToInt(window.ToWindow(bounds.Min()).y - top.y)};
        SDL_SetTextInputRect(&area);
    }

    std::string Clipboard() const override {
        // SDL hands over a buffer that must go back through `SDL_free`. The returned string is
        // built before the pointer releases it.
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
