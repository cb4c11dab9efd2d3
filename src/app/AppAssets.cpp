#include "app/AppAssets.hpp"

#include "ui/UITemplates.hpp"

namespace Pelmar::Vorlin {

void RegisterAssets() {
    // The libraries.
    UI::RegisterTemplates();

    // app/data.

    // app/game.

    // app/screens.
}

}  // namespace Pelmar::Vorlin
