#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace Pelmar::Engine {

/// Back to front. A layer's value is its index.
enum class SortingLayer : std::uint8_t {
    Default,
    GameGem,
    VorlinBoard,
    VorlinBack,
    VorlinUI,
    VorlinFront,
    GameUIFront,
    VorlinVFX,
    UI,
    VFX,
    HUD,
};

namespace SortingLayers {

inline constexpr std::array<std::string_view, 11> kNames{
    "Default",       "GAME_GEM",   "Vorlin Board", "Vorlin Back", "Vorlin UI", "Vorlin Front",
    "GAME_UI_FRONT", "Vorlin VFX", "UI",           "VFX",         "HUD"};
inline constexpr SortingLayer kTop = SortingLayer::HUD;

constexpr int IndexOf(SortingLayer layer) {
    return static_cast<int>(layer);
}

constexpr std::string_view NameOf(SortingLayer layer) {
    return kNames[IndexOf(layer)];
}

constexpr std::optional<SortingLayer> Find(std::string_view name) {
    for (std::size_t index = 0; index < kNames.size(); ++index) {
        if (kNames[index] == name) return static_cast<SortingLayer>(index);
    }
    return std::nullopt;
}

/// An unknown name gives the default layer.
constexpr SortingLayer FromName(std::string_view name) {
    return Find(name).value_or(SortingLayer::Default);
}

/// A culling mask of these layers.
constexpr std::uint32_t MaskOf(std::initializer_list<SortingLayer> layers) {
    std::uint32_t mask = 0;
    for (const SortingLayer layer : layers) mask |= 1u << IndexOf(layer);
    return mask;
}

}  // namespace SortingLayers

/// A place in the drawing order; the greater is in front.
struct SortingKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const SortingKey&) const = default;
};

}  // namespace Pelmar::Engine
