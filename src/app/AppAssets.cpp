#include "app/AppAssets.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/LanguageStyleFontAsset.hpp"
#include "app/data/startup/LoadingView.hpp"
#include "engine/assets/Assets.hpp"
#include "painting/PaintingTemplates.hpp"
#include "ui/UITemplates.hpp"

namespace Pelmar::Vorlin {

void RegisterAssets() {
    // The libraries.
    UI::RegisterTemplates();
    Gameplay::Vorlin::RegisterTemplates();

    // app/data.
    RegisterConfigAssets();
    LanguageStyleFontAsset::RegisterAll();
    Engine::Assets::RegisterTemplates<LoadingView>();

    // app/game.

    // app/screens.
}

}  // namespace Pelmar::Vorlin
