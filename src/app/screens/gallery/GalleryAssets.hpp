#pragma once

namespace Pelmar::Vorlin {

void RegisterGalleryAssets();

}  // namespace Pelmar::Vorlin
