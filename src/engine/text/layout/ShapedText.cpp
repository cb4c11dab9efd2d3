/*
 * Shapes a styled text once, then cuts it into lines by measuring between stored places. The
 * constructor finds the boundaries first, because they decide where a run may be split between
 * faces. `ShapeRun` appends the glyphs, and `Advance` the place after each code point, so runs
 * must be shaped in text order. `Wrap` and `Shorten` only read these arrays and can be repeated
 * for any width.
 */
#include "engine/text/layout/ShapedText.hpp"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/text/fonts/Font.hpp"
#include "engine/text/layout/TextBoundaries.hpp"

namespace Pelmar::Engine {

ShapedText::ShapedText(StyledText text, const Font& font) : text_(std::move(text)) {
    std::ranges::replace(text_.codePoints, U'\t', U' ');
    characterStarts_ = TextBoundaries::Characters(text_.codePoints);
    lineStarts_ = TextBoundaries::Lines(text_.codePoints);

    std::size_t first = 0;
    for (const StyledText::Run& run : text_.runs) {
        while (first < run.end) {
            // The first code point of a character picks the face for all of it, so a combining
            // mark stays with its base letter.
            const FontFace* face = FaceAt(first, font);
            std::size_t end = first + 1;
            while (end < run.end && (!characterStarts_[end] || FaceAt(end, font) == face)) ++end;
            ShapeRun(first, end, face, run.style);
            first = end;
        }
    }
}

const TextStyle& ShapedText::StyleAt(std::size_t index) const {
    // Finds the first run that ends after `index`: with runs ending at 3 and 8, index 3 belongs to
    // the second. The index must be below `Length()`.
    return std::ranges::upper_bound(text_.runs, index, {}, &StyledText::Run::end)->style;
}

std::span<const ShapedText::Glyph> ShapedText::Glyphs(std::size_t first, std::size_t end) const {
    return {std::ranges::lower_bound(glyphs_, first, {}, &Glyph::cluster),
            std::ranges::lower_bound(glyphs_, end, {}, &Glyph::cluster)};
}

std::vector<ShapedText::Line> ShapedText::Wrap(float width) const {
    std::vector<Line> lines;
    for (std::size_t first = 0;;) {
        const std::size_t end = lines.emplace_back(NextLine(first, width)).end;
        if (end == Length()) return lines;
        // Skipping the line feed gives "a\n" a second, empty line.
        first = text_.codePoints[end] == U'\n' ? end + 1 : end;
    }
}

ShapedText::Line ShapedText::Shorten(const Line& line, float width) const {
    std::size_t end = line.end;
    // At a width below zero this backs up to an empty line.
    while (end > line.first && (!characterStarts_[end] || IsSpace(end - 1) || XAt(end) - XAt(line.first) > width)) {
        --end;
    }
    return LineOf(line.first, end);
}

/// Null for a control character, which takes no room.
const FontFace* ShapedText::FaceAt(std::size_t index, const Font& font) const {
    const char32_t character = text_.codePoints[index];
    if (u_charType(character) == U_CONTROL_CHAR) return nullptr;
    // The shaper makes up the spaces that a font lacks, and hides the characters that have no shape.
    const bool isBlank =
        u_isUWhiteSpace(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    return isBlank ? &font.Face() : &font.FaceFor(character);
}

void ShapedText::ShapeRun(std::size_t first, std::size_t end, const FontFace* face, const TextStyle& style) {
    const float weight = style.bold ? kBoldWeight : 0;
    std::size_t cluster = first;
    float pen = 0;
    // Without a face there are no glyphs, yet the closing `Advance` still adds a place for each
    // code point.
    for (const ShapedGlyph& glyph : face ? face->Shape(text_.codePoints, first, end) : std::vector<ShapedGlyph>{}) {
        if (glyph.cluster > cluster) {
            Advance(cluster, glyph.cluster, pen);
            cluster = glyph.cluster;
            pen = 0;
        }
        const Vec2 offset = (glyph.offset + Vec2{weight, 0}) * style.scale;
        // `places_` ends at the start of the current cluster, and `pen` counts from there.
        glyphs_.push_back({face, glyph.id, cluster, offset + Vec2{places_.back() + pen, 0}});
        // A bold advance of 0.5 becomes 0.54 at scale 1. Marks without an advance gain none, or
        // they would push the next letter away.
        if (glyph.advance > 0) pen += (glyph.advance + 2 * weight) * style.scale;
    }
    Advance(cluster, end, pen);
}

/// Shares the width of a cluster among its code points, so that a caret can stand inside a ligature.
void ShapedText::Advance(std::size_t first, std::size_t end, float width) {
    const float step = width / static_cast<float>(end - first);
    for (std::size_t i = first; i < end; ++i) places_.push_back(places_.back() + step);
}

ShapedText::Line ShapedText::NextLine(std::size_t first, float width) const {
    std::size_t lastLineStart = first;
    std::size_t lastCharacterStart = first;
    std::size_t index = first;
    for (; index < Length() && text_.codePoints[index] != U'\n'; ++index) {
        if (lineStarts_[index]) lastLineStart = index;
        if (characterStarts_[index]) lastCharacterStart = index;
        // Spaces may hang over the edge, as they do not count in the line's width.
        if (IsSpace(index) || XAt(index + 1) - XAt(first) <= width) continue;
        // With every advance 1 and a width of 4, "ab cd" overflows at d and is cut before c,
        // leaving a width of 2.
        if (lastLineStart > first) return LineOf(first, lastLineStart);
        if (lastCharacterStart > first) {
            Line line = LineOf(first, lastCharacterStart);
            line.splitsWord = true;
            return line;
        }
    }
    return LineOf(first, index);
}

ShapedText::Line ShapedText::LineOf(std::size_t first, std::size_t end) const {
    std::size_t inkEnd = end;
    while (inkEnd > first && IsSpace(inkEnd - 1)) --inkEnd;
    // Starting from 0 lets a line of 80% text have the scale 0.8; an empty line keeps 1.
    float scale = first == end ? 1.f : 0.f;
    for (std::size_t i = first; i < end; ++i) scale = std::max(scale, StyleAt(i).scale);
    return {.first = first, .end = end, .width = XAt(inkEnd) - XAt(first), .scale = scale};
}

bool ShapedText::IsSpace(std::size_t index) const {
    return u_isWhitespace(text_.codePoints[index]);
}

}  // namespace Pelmar::Engine
