#pragma once

#include "engine/tweens/Ease.hpp"
#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// How gems travel. Durations are in seconds.
struct PaintEngineConfig : ConfigSingleton<PaintEngineConfig> {
    /// A dropped gem on its way back to the tray.
    float gemToShopDuration = 0.2f;
    Ease gemToShopEase = Ease::InExpo;

    /// A flight to or from a slot.
    float gemMoveDuration = 0.5f;
    Ease gemMoveEasing = Ease::OutExpo;
    Ease gemScaleEasing = Ease::Linear;
    Ease gemRotateEasing = Ease::Linear;
    /// How far along its way a flight bends, from 0 to 1, and by how many drawing units at most.
    float influencePointOffset = 0.5f;
    float bezierOffsetMax = 30;

    /// The queue of fillings drains at the rate that would empty it in this time. At least one physics step.
    float gemBufferMaxDuration = 1;

    /// The automatic fill and the replay.
    float autoFillDurationPerGem = 0.1f;
    float autoFillMaxDuration = 10;
    Ease autoFillEase = Ease::InQuart;
};

}  // namespace Pelmar::Gameplay::Vorlin
