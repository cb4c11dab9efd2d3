#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the tab bar.
void RegisterTabBarAssets();

}  // namespace Pelmar::Vorlin
