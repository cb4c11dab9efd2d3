#pragma once

#include <vector>

#include "engine/text/layout/ShapedText.hpp"
#include "engine/text/layout/TextSettings.hpp"

namespace Pelmar::Engine {

/// The font size and the lines with which a shaped text goes into its box.
class TextFit {
public:
    struct Line : ShapedText::Line {
        /// From the top of the text down to the baseline, in ems.
        float depth = 0;
        bool endsInEllipsis = false;
    };

    /// `ellipsisWidth` is in ems.
    TextFit(const ShapedText& text, const TextSettings& settings, const FontFace& face, float ellipsisWidth);

    float FontSize() const { return fontSize_; }
    const std::vector<Line>& Lines() const { return lines_; }
    /// In ems.
    float Height() const { return BottomOf(lines_.back()); }

private:
    void WrapAt(float fontSize);
    bool Fits() const;
    void FindLargestSize();
    void Ellipsize(float ellipsisWidth);
    float BottomOf(const Line& line) const { return line.depth + face_.Descent() * line.scale; }
    /// The size of the box in ems.
    Vec2 Room() const;

    const ShapedText& text_;
    const TextSettings& settings_;
    const FontFace& face_;
    float fontSize_ = 0;
    std::vector<Line> lines_;
};

}  // namespace Pelmar::Engine
