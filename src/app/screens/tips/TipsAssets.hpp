#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the tips popup.
void RegisterTipsAssets();

}  // namespace Pelmar::Vorlin
