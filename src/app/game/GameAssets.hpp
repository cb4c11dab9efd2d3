#pragma once

namespace Pelmar::Vorlin {

/// The templates and settings of the game screen.
void RegisterGameAssets();

}  // namespace Pelmar::Vorlin
