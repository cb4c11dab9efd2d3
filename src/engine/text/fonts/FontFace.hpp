#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.hpp"
#include "engine/text/fonts/DistanceField.hpp"

namespace Pelmar::Engine {

using GlyphId = std::uint32_t;

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    GlyphId id = 0;
    /// The index of the first code point that the glyph stands for.
    std::size_t cluster = 0;
    float advance = 0;
    Vec2 offset;
};

/// The contents of one scalable font file: its metrics, its shaping rules and its outlines. Lengths are in ems.
class FontFace {
public:
    /// Null when the bytes are not a scalable font. `index` chooses among the faces of a collection.
    static std::unique_ptr<FontFace> Parse(std::string bytes, int index = 0);
    ~FontFace();

    float Ascent() const;
    /// Positive below the baseline.
    float Descent() const;
    bool Has(char32_t character) const;

    /// Shapes `text[first, end)` from left to right; the rest of the text is only context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t end) const;
    /// The glyph's outline with its curves flattened, `scale` units to an em.
    Outline OutlineOf(GlyphId glyph, float scale) const;

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

}  // namespace Pelmar::Engine
