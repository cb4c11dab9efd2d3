/*
 * Registers the templates of the gem collection's views, lists and cells with the engine in a
 * single call.
 */
#include "app/screens/collection/CollectionAssets.hpp"

#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsCollectionView.hpp"
#include "app/screens/collection/MyGemsGemCollectionView.hpp"
#include "app/screens/collection/MyGemsGemCountViewCell.hpp"
#include "app/screens/collection/MyGemsPelmCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsTitleView.hpp"
#include "app/screens/collection/MyGemsTitleViewCell.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"
#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterCollectionAssets() {
    // The template arguments are the whole list, so a type left out here is not registered by this
    // call. Nested lists have their place too: MyGemsGemCollectionView is created by the category
    // cell, not by the outer list.
    Engine::Assets::RegisterTemplates<MyGemsCollectionView, MyGemsTitleView, MyGemsTitleViewCell,
                                      MyGemsCategoryCollectionViewCell, MyGemsGemCollectionView,
                                      MyGemsPelmCollectionViewCell, MyGemsGemCountViewCell,
                                      MyGemsSpecialGemCollectionView, MyGemsSpecialGemCollectionViewCell>();
}

}  // namespace Pelmar::Vorlin
