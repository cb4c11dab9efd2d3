/*
 * Enters the creation button's view in the template registry, identified by its type.
 */
#include "app/screens/selection/SelectionAssets.hpp"

#include "app/screens/selection/BottomButtonCreationView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterSelectionAssets() {
    Engine::Assets::RegisterTemplates<BottomButtonCreationView>();
}

}  // namespace Pelmar::Vorlin
