#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the picture cell and its flying copy.
void RegisterCellAssets();

}  // namespace Pelmar::Vorlin
