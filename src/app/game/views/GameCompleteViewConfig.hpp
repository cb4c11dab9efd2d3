#pragma once

#include <string_view>

#include "engine/graphics/Sprite.hpp"

namespace Pelmar::Vorlin {

/// What differs between the buttons around a picture painted by numbers and those around a free creation.
struct GameCompleteViewConfig {
    static constexpr std::string_view kDefault = "GameCompleteViewConfigDefault";
    static constexpr std::string_view kFree = "GameCompleteViewConfigFree";

    static void RegisterAll();

    Engine::SpritePtr configButtonSprite;
    Vec2 configButtonSize{0, 0};
    /// Below the safe area's top, in points.
    float configButtonMargin = 0;
    Engine::SpritePtr androidShareSprite;
    Engine::SpritePtr iOSShareSprite;
};

}  // namespace Pelmar::Vorlin
