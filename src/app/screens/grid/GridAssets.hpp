#pragma once

namespace Pelmar::Vorlin {

void RegisterGridAssets();

}  // namespace Pelmar::Vorlin
