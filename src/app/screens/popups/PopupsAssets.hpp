#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the confirmation and info popups.
void RegisterPopupsAssets();

}  // namespace Pelmar::Vorlin
