#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the library's header, list and rows.
void RegisterLibraryAssets();

}  // namespace Pelmar::Vorlin
