#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the birth-date picker.
void RegisterBirthdateAssets();

}  // namespace Pelmar::Vorlin
