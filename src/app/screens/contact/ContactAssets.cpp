/*
 * Hands ContactView to the asset system as a template type, in one call.
 */
#include "app/screens/contact/ContactAssets.hpp"

#include "app/screens/contact/ContactView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterContactAssets() {
    Engine::Assets::RegisterTemplates<ContactView>();
}

}  // namespace Pelmar::Vorlin
