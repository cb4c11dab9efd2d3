#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.hpp"

namespace Pelmar::Vorlin {

class IMessageDisplayer {
public:
    /// `content` is a text or its key. Touches only hurry the message, and `callback` runs when it has gone.
    virtual bool ShowMessage(std::string_view content, Color color, std::function<void()> callback = {}) = 0;

protected:
    ~IMessageDisplayer() = default;
};

}  // namespace Pelmar::Vorlin
