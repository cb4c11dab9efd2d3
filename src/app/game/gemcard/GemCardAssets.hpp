#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the gem popup.
void RegisterGemCardAssets();

}  // namespace Pelmar::Vorlin
