#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the contact screen.
void RegisterContactAssets();

}  // namespace Pelmar::Vorlin
