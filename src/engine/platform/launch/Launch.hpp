#pragma once

#include <functional>

namespace Pelmar::Engine {

/// The whole program: reads the command line, opens the window, calls `start` to make the first scene, and runs frames
/// until the window is closed or a signal asks to stop. Gives the exit status; a failure is one line on stderr.
int Launch(int argumentCount, const char* const* arguments, const std::function<void()>& start);

}  // namespace Pelmar::Engine
