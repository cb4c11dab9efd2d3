#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates and the settings assets of every library and screen. Call it once a run.
void RegisterAssets();

}  // namespace Pelmar::Vorlin
