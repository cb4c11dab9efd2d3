/*
 * Hands the gallery's four view types, the grid, its cell, the section and the title, to the asset
 * system as templates in one call.
 */
#include "app/screens/gallery/GalleryAssets.hpp"

#include "app/screens/gallery/MyGalleryCollectionView.hpp"
#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"
#include "app/screens/gallery/MyGallerySectionView.hpp"
#include "app/screens/gallery/MyGalleryTitleView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterGalleryAssets() {
    Engine::Assets::RegisterTemplates<MyGalleryCollectionView, MyGalleryCollectionViewCell, MyGallerySectionView,
                                      MyGalleryTitleView>();
}

}  // namespace Pelmar::Vorlin
