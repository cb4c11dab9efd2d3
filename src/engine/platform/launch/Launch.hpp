#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// The game's verdict on a link that the command line or a later launch brings: none when it takes the link, else one
/// line that tells why, fit to be printed whatever the link holds.
using LinkRefusal = std::function<std::optional<std::string>(std::string_view link)>;

/// The whole program: reads the command line, opens the window, calls `start` to make the first scene, and runs frames
/// until the window is closed or a signal asks to stop. A link is opened only if `refusal` takes it: one on the command
/// line ends the launch, and one from a later launch is dropped with a warning. Gives the exit status; a failure is one
/// line on stderr.
int Launch(int argumentCount, const char* const* arguments, const std::function<void()>& start,
           const LinkRefusal& refusal);

}  // namespace Pelmar::Engine
