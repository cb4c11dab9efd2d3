#pragma once

namespace Pelmar::Vorlin {

/// What the game screen is opened for.
enum class GameMode {
    ByNumbers,
    Free,
    /// Looking at a finished creation.
    Visualize,
    Tutorial,
};

}  // namespace Pelmar::Vorlin
