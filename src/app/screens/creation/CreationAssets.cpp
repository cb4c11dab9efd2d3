/*
 * Hands SingleVorlinSelectionView to the asset system as a template type, in one call.
 */
#include "app/screens/creation/CreationAssets.hpp"

#include "app/screens/creation/SingleVorlinSelectionView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterCreationAssets() {
    Engine::Assets::RegisterTemplates<SingleVorlinSelectionView>();
}

}  // namespace Pelmar::Vorlin
