/*
 * Loads the text styles for the player's language when the manager is constructed and keeps them
 * as a map by style. A later change of language does not alter an instance that exists.
 */
#include "app/data/fonts/FontManager.hpp"

#include <stdexcept>

#include "core/localisation/LocalizationManager.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

FontManager& FontManager::Instance() {
    return Engine::Runtime::Get<FontManager>();
}

std::string FontManager::AssetNameOf(std::string_view languageCode) {
    return std::string(kLSFAPath).append(languageCode);
}

FontManager::FontManager() {
    const auto load = [](std::string_view code) {
        return Engine::Assets::LoadSettings<LanguageStyleFontAsset>(AssetNameOf(code));
    };
    const LanguageStyleFontAsset* asset = load(Loc::LocalizationManager::CurrentLanguageCode());
    // The default goes through the same naming, as "LanguageStyleFontAssets/default".
    if (!asset) asset = load(kDefaultLSFAFileName);
    if (!asset) throw std::logic_error("The default text styles have not been registered");
    fontStyleDictionnary_ = asset->ToDictionnary();
}

}  // namespace Pelmar::Vorlin
