/*
 * Enters both popup views in the engine's template registry with one call, each identified by its
 * type.
 */
#include "app/screens/popups/PopupsAssets.hpp"

#include "app/screens/popups/ConfirmationPopupView.hpp"
#include "app/screens/popups/InfoPopupView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterPopupsAssets() {
    Engine::Assets::RegisterTemplates<ConfirmationPopupView, InfoPopupView>();
}

}  // namespace Pelmar::Vorlin
