#pragma once

#include <span>
#include <vector>

#include "engine/text/fonts/FontFace.hpp"
#include "engine/text/layout/StyledText.hpp"

namespace Pelmar::Engine {

class Font;

/// A text turned into glyphs along one endless line. Lengths are in ems, so one shaping serves every font size and
/// every width. Places in the text are indices of code points.
class ShapedText {
public:
    /// How much `<b>` thickens a stroke on each side.
    static constexpr float kBoldWeight = 0.02f;

    struct Glyph {
        const FontFace* face = nullptr;
        GlyphId id = 0;
        std::size_t cluster = 0;
        Vec2 origin;
    };

    struct Line {
        std::size_t first = 0;
        /// Where the line's text ends, before any line feed.
        std::size_t end = 0;
        /// Without the spaces at the end.
        float width = 0;
        /// The largest size on the line, as a share of the font size.
        float scale = 1;
        /// The line ends inside a word that is wider than a whole line.
        bool splitsWord = false;
    };

    ShapedText(StyledText text, const Font& font);

    const StyledText& Text() const { return text_; }
    std::size_t Length() const { return text_.codePoints.size(); }
    const TextStyle& StyleAt(std::size_t index) const;
    /// The glyphs of the code points from `first` up to `end`.
    std::span<const Glyph> Glyphs(std::size_t first, std::size_t end) const;
    /// The distance from the start of the text to the place before a code point.
    float XAt(std::size_t index) const { return places_[index]; }
    bool IsCharacterStart(std::size_t index) const { return characterStarts_[index]; }

    /// At least one line, each no wider than `width` unless it holds a single character.
    std::vector<Line> Wrap(float width) const;
    /// The longest start of a line that is no wider than `width`.
    Line Shorten(const Line& line, float width) const;

private:
    const FontFace* FaceAt(std::size_t index, const Font& font) const;
    void ShapeRun(std::size_t first, std::size_t end, const FontFace* face, const TextStyle& style);
    void Advance(std::size_t first, std::size_t end, float width);
    Line NextLine(std::size_t first, float width) const;
    Line LineOf(std::size_t first, std::size_t end) const;
    bool IsSpace(std::size_t index) const;

    StyledText text_;
    std::vector<bool> characterStarts_;
    std::vector<bool> lineStarts_;
    std::vector<Glyph> glyphs_;
    std::vector<float> places_{0.f};
};

}  // namespace Pelmar::Engine
