#pragma once

#include <cstdint>

#include "engine/math/Vector.hpp"
#include "engine/tweens/Ease.hpp"
#include "painting/settings/ConfigSingleton.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// The measures of the tray's bar, in points.
struct VorlinShopConfig : ConfigSingleton<VorlinShopConfig> {
    /// The margins line the bar's buttons up with those around a finished picture.
    static VorlinShopConfig Build() {
        VorlinShopConfig config;
        config.buttonsMargin = {20, 20};
        return config;
    }

    float topShadowHeight = 11.5f;
    float bottomShadowHeight = 9;
    float buttonsHeight = 30;
    /// To the side, and above and below.
    Vec2 buttonsMargin{15, 15};
    float toggleDuration = 0.25f;
    Ease toggleEase = Ease::InCubic;
    /// How many locked gems of one shape the free mode's tray shows.
    std::uint16_t maxLockedSlotsPerShape = 5;
};

}  // namespace Pelmar::Gameplay::Vorlin
