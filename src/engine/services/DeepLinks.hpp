#pragma once

#include <string>

#include "engine/runtime/Event.hpp"

namespace Pelmar::Engine {

/// The addresses with which the system opens the game. Reached through `Runtime::Get`.
struct DeepLinks {
    /// The address that launched the game; empty when there was none.
    std::string launchAddress;
    /// Raised for each address that arrives while the game runs.
    Event<const std::string&> Activated;
};

}  // namespace Pelmar::Engine
