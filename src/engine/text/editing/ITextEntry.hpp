#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.hpp"
#include "engine/services/Service.hpp"

namespace Pelmar::Engine {

/// What the system does for an input field: its input method or on-screen keyboard, and its clipboard. What is typed
/// arrives through `Input`.
class ITextEntry {
public:
    static std::unique_ptr<ITextEntry> CreateForPlatform();
    virtual ~ITextEntry() = default;

    virtual void BeginTyping() = 0;
    /// In screen pixels; an input method shows its proposals beside it.
    virtual void SetCaretBounds(const Rect& bounds) = 0;
    virtual void EndTyping() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace Pelmar::Engine
