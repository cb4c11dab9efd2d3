#pragma once

namespace Pelmar::Vorlin {

/// Registers the templates of the carousel and its banners.
void RegisterBannerAssets();

}  // namespace Pelmar::Vorlin
