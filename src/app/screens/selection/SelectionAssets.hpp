#pragma once

namespace Pelmar::Vorlin {

void RegisterSelectionAssets();

}  // namespace Pelmar::Vorlin
