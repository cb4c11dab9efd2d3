/*
 * Registers BirthdateSelectorView as a template with the engine's assets.
 */
#include "app/screens/birthdate/BirthdateAssets.hpp"

#include "app/screens/birthdate/BirthdateSelectorView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterBirthdateAssets() {
    Engine::Assets::RegisterTemplates<BirthdateSelectorView>();
}

}  // namespace Pelmar::Vorlin
