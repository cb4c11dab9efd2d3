#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.hpp"
#include "engine/runtime/Runtime.hpp"

namespace Pelmar::Engine {

/// What an input field needs of the system: the input method and the clipboard. A window provides the real ones;
/// without one, as in tests, this class only remembers what it is told.
class TextEntry {
public:
    static TextEntry& Current() { return Runtime::Get<TextEntry>(); }
    virtual ~TextEntry() = default;

    /// Asks for typed text. An input method shows its proposals beside `caret`, in screen pixels; call again when the
    /// caret moves.
    virtual void Begin(const Rect& caret) { caret_ = caret; }
    virtual void End() { caret_.reset(); }
    bool IsActive() const { return caret_.has_value(); }

    virtual std::string ClipboardText() const { return clipboard_; }
    virtual void SetClipboardText(const std::string& text) { clipboard_ = text; }

private:
    std::optional<Rect> caret_;
    std::string clipboard_;
};

}  // namespace Pelmar::Engine
