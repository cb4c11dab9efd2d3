#pragma once

#include <string>

#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The names of the sounds and sorting layers that painting uses.
struct VorlinGameplayConfig : ConfigSingleton<VorlinGameplayConfig> {
    struct AudioEvents {
        std::string itemClick = "ClickGem";
        std::string nextStep = "Next";
    };

    /// Back to front.
    struct SortingLayers {
        std::string board = "Vorlin Board";
        std::string back = "Vorlin Back";
        std::string ui = "Vorlin UI";
        std::string front = "Vorlin Front";
        std::string vfx = "Vorlin VFX";
    };

    AudioEvents audioEvents;
    SortingLayers sortingLayers;
};

}  // namespace Pelmar::Gameplay::Vorlin
