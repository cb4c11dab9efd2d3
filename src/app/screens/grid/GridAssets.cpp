/*
 * Hands the two view templates of the category grid screen to the asset system in one call.
 */
#include "app/screens/grid/GridAssets.hpp"

#include "app/screens/grid/CategoryGridCollectionView.hpp"
#include "app/screens/grid/CategoryGridView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterGridAssets() {
    Engine::Assets::RegisterTemplates<CategoryGridCollectionView, CategoryGridView>();
}

}  // namespace Pelmar::Vorlin
