#pragma once

#include <array>

#include "engine/tweens/Ease.hpp"
#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The board's measures and timings. Durations are in seconds.
struct BoardConfig : ConfigSingleton<BoardConfig> {
    /// The share of the viewport that the whole picture fills at rest.
    float scale = 0.9f;
    float gemFocusDuration = 1;
    Ease gemFocusEase = Ease::OutSine;
    float slotFadeDuration = 0.5f;
    Ease slotFadeEase = Ease::OutSine;
    /// The gem of a slot of scale 1, in drawing units.
    float gemSize = 73;
    /// Half the side of the square searched around a touch, in points.
    float defaultTouchRadius = 15;
    /// Width over height of each cut's hit area, by shape number.
    std::array<float, 12> shapeRatios{1, 1, 1, 1, 1, 0.736f, 1, 2.018f, 0.718f, 0.723f, 0.732f, 0.95f};
};

}  // namespace Pelmar::Gameplay::Vorlin
