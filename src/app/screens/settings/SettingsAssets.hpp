#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the settings screen.
void RegisterSettingsAssets();

}  // namespace Pelmar::Vorlin
