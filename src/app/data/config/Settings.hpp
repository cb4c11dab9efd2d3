/*
 * Groups default values into plain structs, four of which the Settings singleton holds by value
 * and so exposes through one instance. Several values have a namesake in MainConfig that is set
 * separately, so the two can differ. The structs only hold data: they check no range and derive no
 * value from another.
 */
#pragma once

#include "app/data/config/AssetSingleton.hpp"
#include "app/data/config/TweenConfig.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar::Vorlin {

struct ByNumbersStateSettings {
    // Equal to MainConfig::MaxIntroTutorial, but neither is computed from the other.
    int maxIntroTutorial = 10;
    Vec2 draggedGemOffset{0, 0};
    float draggedGemMaxVelocity = 300;
    float draggedCoeff = 0.75f;
    float gem_remove_touch_duration = 0.4f;
    float focus_slot_size_target = 200;
    // MainConfig has its own pair of focus angles, 2 and 5, against 10 and 20 here.
    float focus_slot_animation_min_delta_angle = 10;
    float focus_slot_animation_max_delta_angle = 20;
    // Keeps the defaults of TweenConfig: InOutSine, a duration of 1, no delay and one loop.
    TweenConfig focus_slot_tween_config;
    float vorlinCompleteResetZoomDuration = 2;
    Ease vorlinCompleteResetZoomEase = Ease::InSine;
    /// The asset's own value, which nothing reads: the player's switch is `PlayerProps::AutoZoom`.
    bool vorlinAutoZoom = true;
    float vorlinCompleteFadeToBlackDuration = 0.5f;
    Ease vorlinComleteFadeToBlackEase = Ease::OutSine;
    float congratsMessageDisplayDuration = 2;
    float symbolismMessageDisplayDuration = 1;
    float unlockedGemsMessageDisplayDuration = 1;
};

struct ViewportSettings {
    float vorlin_import_scale = 0.1f;
    float size = 80;
    float screen_ratio = 0.9f;
    float default_gem_size = 73;
    float vorlin_complete_reset_viewport_duration = 0.5f;
    Ease vorlin_complete_reset_viewport_ease = Ease::InOutSine;
};

// Each pair of Min and Max bounds a range, with Min never above Max.
struct GemAnimationSettings {
    float gemToShopDuration = 0.25f;
    Ease gemToShopEase = Ease::OutSine;
    float gemMoveDuration = 0.5f;
    float influencePointOffset = 0.5f;
    float gemMoveMinBezierRange = 200;
    float gemMoveMaxBezierRange = 400;
    Ease gemMoveEasing = Ease::OutExpo;
    Ease gemScaleEasing = Ease::Linear;
    Ease gemRotateEasing = Ease::Linear;
    float gemOscillationDuration = 0.2f;
    float gemShakeMinStrength = 0;
    float gemShakeMaxStrength = 0.5f;
    int gemShakeMinVibrato = 5;
    int gemShakeMaxVibrato = 10;
    // Both bounds are 90, so this range holds a single value.
    float gemShakeMinRandomness = 90;
    float gemShakeMaxRandomness = 90;
    float gemOscillationMinStrength = 0;
    float gemOscillationMaxStrengh = 0.5f;
    int gemOscillationMinVibrato = 5;
    int gemOscillationMaxVibrato = 10;
    float magic_fill_gem_duration = 0.1f;
    float magic_fill_max_duration = 10;
    Ease magic_fill_ease = Ease::InCubic;
};

struct MiscSettings {
    float tap_max_duration = 0.4f;
    float default_finger_radius = 20;
    float finger_radius_offset = 10;
    float finger_radius_factor = 1.5f;
    float rtree_scale_Factor = 1.3f;
    // MainConfig also declares 3 for its message duration, but its constructor then sets 2.
    float defaultMessagePopupDuration = 3;
};

// Not a member of Settings, so Settings::Instance() doesn't lead to it; the same goes for
// ByNumbersSelectionSettings.
struct VorlinViewSettings {
    float maxTouchDuration = 0.5f;
    float startTraceMinDistance = 5;
};

struct ByNumbersSelectionSettings {
    float image_animation_duration = 0.25f;
    Ease image_animation_ease = Ease::OutSine;
};

/// Gameplay values kept as data only. Changing one changes nothing: play follows `MainConfig`, `PlayerProps` and the
/// assets of painting/settings.
struct Settings final : AssetSingleton<Settings> {
    // Built with the singleton and living as long as it does, so a reference to a group stays good
    // for that time.
    ByNumbersStateSettings byNumbersState;
    ViewportSettings viewport;
    GemAnimationSettings gemAnimation;
    MiscSettings misc;
};

}  // namespace Pelmar::Vorlin
