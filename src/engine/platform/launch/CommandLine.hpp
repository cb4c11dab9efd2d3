#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/rendering/Screen.hpp"

namespace Pelmar::Engine {

struct LaunchOptions {
    std::optional<std::string> dataDirectory;
    DeviceKind device = DeviceKind::Phone;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    /// None fits the window to the display.
    std::optional<float> scale;
    /// Empty when there is none.
    std::string link;
};

/// The answer to --help or --version, after which the game does not start.
struct Information {
    std::string text;
};

/// Throws `std::runtime_error`, with one line for the player, on a bad argument.
std::variant<LaunchOptions, Information> ParseCommandLine(int argumentCount, const char* const* arguments);

}  // namespace Pelmar::Engine
