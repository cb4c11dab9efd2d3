#pragma once

namespace Pelmar::Vorlin {

void RegisterCollectionAssets();

}  // namespace Pelmar::Vorlin
