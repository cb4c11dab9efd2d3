#pragma once

#include "engine/tweens/Ease.hpp"
#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// How far the board zooms, and how it settles.
struct ViewportConfig : ConfigSingleton<ViewportConfig> {
    /// In seconds.
    float decelerationDuration = 0.25f;
    Ease decelerationEase = Ease::OutSine;
    float minScale = 0.3f;
    /// While the fingers are down, the zoom may pass its two limits by these factors.
    float interactionMinScale = 0.7f;
    float interactionMaxScale = 1.3f;
};

}  // namespace Pelmar::Gameplay::Vorlin
