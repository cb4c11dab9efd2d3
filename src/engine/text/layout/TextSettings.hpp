#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vector.hpp"
#include "engine/text/fonts/FontMaterial.hpp"

namespace Pelmar::Engine {

class Font;

/// Where a text lies in its box. `Left`, `Center` and `Right` are centred vertically.
enum class TextAlignment : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

/// What becomes of the text that its box cannot hold.
enum class TextOverflow : std::uint8_t { Overflow, Ellipsis };

/// Everything that decides the shape of a text. Equal settings give equal layouts.
struct TextSettings {
    std::string text;
    /// Null stands for `Font::Default()`.
    std::shared_ptr<Font> font;
    FontMaterial material;
    /// The size of the box. A side that is zero or less sets no limit.
    Vec2 box{0, 0};
    float fontSize = 17;
    float fontSizeMin = 0;
    float fontSizeMax = 72;
    /// The distance between two baselines, as a share of the font's own.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::Center;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;
    bool wordWrap = true;
    bool richText = true;

    bool operator==(const TextSettings&) const = default;
};

}  // namespace Pelmar::Engine
