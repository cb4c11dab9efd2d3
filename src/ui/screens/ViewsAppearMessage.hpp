#pragma once

#include <string>
#include <utility>

#include "core/messaging/Message.hpp"

namespace Pelmar::UI {

/// Sent each time a screen has come into view.
struct ViewsAppearMessage : Message {
    ViewsAppearMessage(std::string screen, std::string type)
        : screenName(std::move(screen)), className(std::move(type)) {}

    std::string screenName;
    std::string className;
};

}  // namespace Pelmar::UI
