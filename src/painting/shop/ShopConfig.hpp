#pragma once

#include "engine/tweens/Ease.hpp"
#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The tray's measures, in points, and its timings, in seconds.
struct ShopConfig : ConfigSingleton<ShopConfig> {
    float height = 82;
    float itemSize = 50;
    float itemGap = 5;
    float categoryGap = 50;

    /// A new item slides in, and after a pause the tray scrolls to it.
    float itemAddDuration = 0.25f;
    Ease itemAddEase = Ease::OutSine;
    float itemAddFocusInterval = 0.125f;
    float newItemFocusDuration = 0.25f;
    Ease newItemFocusEase = Ease::OutSine;

    /// For `ScrollTo`.
    float itemFocusDuration = 0.5f;
    Ease itemFocusEase = Ease::OutSine;
    /// For `AutoScroll`, in points a second.
    float presentationScrollSpeed = 50;
};

}  // namespace Pelmar::Gameplay::Vorlin
