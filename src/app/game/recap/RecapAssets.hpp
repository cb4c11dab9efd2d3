#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the recap popup.
void RegisterRecapAssets();

}  // namespace Pelmar::Vorlin
