/*
 * Hands the recap popup's view type to the engine's asset registry as a template.
 */
#include "app/game/recap/RecapAssets.hpp"

#include "app/game/recap/CollectedGemRecapPopupView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterRecapAssets() {
    Engine::Assets::RegisterTemplates<CollectedGemRecapPopupView>();
}

}  // namespace Pelmar::Vorlin
