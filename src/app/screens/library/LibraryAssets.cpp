/*
 * Makes six view classes of the library known to the asset system in one call. The scrolling
 * follower is not among them, as it is a plain component, which the header adds to itself when it
 * is built.
 */
#include "app/screens/library/LibraryAssets.hpp"

#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionTotalViewCell.hpp"
#include "app/screens/library/LibraryCollectionView.hpp"
#include "app/screens/library/LibraryHeaderView.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterLibraryAssets() {
    Engine::Assets::RegisterTemplates<LibraryCollectionCategoryViewCell, LibraryCollectionTitleViewCell,
                                      LibraryCollectionTotalViewCell, LibraryCollectionView, LibraryHeaderView,
                                      LibraryVorlinCollectionView>();
}

}  // namespace Pelmar::Vorlin
