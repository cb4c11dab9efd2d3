#pragma once

#include <optional>
#include <string>

/// The way out when the game cannot go on.
namespace Pelmar::Engine::FatalError {

/// Ends the run after this frame. The program then prints `reason`, one line for the player, and reports failure.
void Raise(std::string reason);

/// That of the first call of `Raise` in this run.
const std::optional<std::string>& Reason();

}  // namespace Pelmar::Engine::FatalError
