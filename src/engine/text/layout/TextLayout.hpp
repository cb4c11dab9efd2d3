#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.hpp"
#include "engine/text/fonts/GlyphQuad.hpp"
#include "engine/text/layout/ShapedText.hpp"
#include "engine/text/layout/TextSettings.hpp"

namespace Pelmar::Engine {

/// A text sized, wrapped and aligned in its box. The origin is the box's bottom left corner, and a place in the text is
/// the index of a code point, markup left out.
class TextLayout {
public:
    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        /// From the font's descent to its ascent, without the spaces at the end.
        Rect bounds;
        /// The last place where a caret shows on this line: the place where a line wraps belongs to the next.
        std::size_t lastPlace = 0;
    };

    /// One layout serves all the texts of equal settings, such as the numbers on a board.
    static std::shared_ptr<const TextLayout> Shared(const TextSettings& settings);

    explicit TextLayout(const TextSettings& settings);

    /// The size that automatic sizing chose, or else the one asked for.
    float FontSize() const { return fontSize_; }
    /// The width of the widest line and the height of them all. An empty text has one empty line.
    Vec2 Size() const { return size_; }
    /// Generous: holds swashes, outlines and shadows too.
    Rect InkBounds() const { return inkBounds_; }
    const std::vector<Line>& Lines() const { return lines_; }

    const Line& LineAt(std::size_t place) const;
    /// A rectangle without width, as high as its line.
    Rect CaretAt(std::size_t place) const;
    /// The start of a character, or the end of a line, that is nearest to a point.
    std::size_t PlaceNearest(Vec2 point) const;
    /// A rectangle for each line that holds some of the code points from `first` up to `end`.
    std::vector<Rect> RangeBounds(std::size_t first, std::size_t end) const;
    std::optional<std::string> LinkAt(Vec2 point) const;

    /// In drawing order: shadows, outlines, letters. The first call puts the glyphs in the atlas.
    const std::vector<GlyphQuad>& Quads() const;

private:
    struct PlacedGlyph {
        const FontFace* face;
        GlyphId id;
        Vec2 origin;
        float size;
        std::optional<Color> color;
        bool bold;
    };
    /// One of the three coats in which every glyph is drawn. Lengths are in ems.
    struct Coat {
        /// None for the letters' own.
        std::optional<Color> color;
        float growth = 0;
        float softness = 0;
        Vec2 offset{0, 0};
    };

    void PlaceGlyphs(const ShapedText& text, std::size_t first, std::size_t end, Vec2 origin);
    float XAt(const Line& line, std::size_t place) const;
    void AddQuads(const Coat& coat) const;

    ShapedText text_;
    FontMaterial material_;
    float fontSize_ = 0;
    Vec2 size_{0, 0};
    Rect inkBounds_;
    std::vector<Line> lines_;
    std::vector<PlacedGlyph> glyphs_;
    mutable std::optional<std::vector<GlyphQuad>> quads_;
};

}  // namespace Pelmar::Engine
