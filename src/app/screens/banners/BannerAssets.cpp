/*
 * Registers the carousel, its four page classes and the library's banner view in a single call.
 */
#include "app/screens/banners/BannerAssets.hpp"

#include "app/screens/banners/BannerBirthStoneViewCell.hpp"
#include "app/screens/banners/BannerCategoryViewCell.hpp"
#include "app/screens/banners/BannerCollectionView.hpp"
#include "app/screens/banners/BannerKalderViewCell.hpp"
#include "app/screens/banners/BannerNewViewCell.hpp"
#include "app/screens/banners/LibraryBannerView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterBannerAssets() {
    // A new page class needs an entry here as well as a registration in BannerCollectionView::Init
    // and a case in DequeueBanner.
    Engine::Assets::RegisterTemplates<BannerBirthStoneViewCell, BannerCategoryViewCell, BannerCollectionView,
                                      BannerKalderViewCell, BannerNewViewCell, LibraryBannerView>();
}

}  // namespace Pelmar::Vorlin
