#pragma once

#include <cstdint>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace Pelmar {

/// A colour of one byte a channel, as vertices and bitmaps store it. A `Color` converts by itself, clamped.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(Color color) : Color32(ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
};

}  // namespace Pelmar
