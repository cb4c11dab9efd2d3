#pragma once

namespace Pelmar::Vorlin {

void RegisterCreationAssets();

}  // namespace Pelmar::Vorlin
