#pragma once

namespace Pelmar::Vorlin {

void RegisterVariantsAssets();

}  // namespace Pelmar::Vorlin
