/*
 * Wraps a shaped text into its box and settles the font size. All measures are in ems, so each
 * size tried changes the room and needs a new `WrapAt`. Ellipsizing comes last, because it cuts
 * the lines of the final size.
 */
#include "engine/text/layout/TextFit.hpp"

#include <algorithm>
#include <limits>

namespace Pelmar::Engine {
namespace {

constexpr float kEndlessRoom = std::numeric_limits<float>::infinity();
// A box that was given a text's own size must hold that text, whatever the rounding on the way.
constexpr float kFitSlackPoints = 0.01f;
constexpr float kAutoSizeStep = 0.05f;
// Keeps the number of steps within an int, even for an unlimited maximum.
constexpr float kLargestAutoSize = 100'000;

}  // namespace

TextFit::TextFit(const ShapedText& text, const TextSettings& settings, const FontFace& face, float ellipsisWidth)
    : text_(text), settings_(settings), face_(face) {
    WrapAt(settings.autoSize ? std::min(settings.fontSizeMax, kLargestAutoSize) : settings.fontSize);
    if (settings.autoSize && !Fits()) FindLargestSize();
    if (settings.overflow == TextOverflow::Ellipsis) Ellipsize(ellipsisWidth);
}

void TextFit::WrapAt(float fontSize) {
    fontSize_ = std::max(0.f, fontSize);
    lines_.clear();
    for (const ShapedText::Line& line : text_.Wrap(settings_.wordWrap ? Room().x : kEndlessRoom)) {
        float depth = face_.Ascent() * line.scale;
        if (!lines_.empty()) {
            const Line& above = lines_.back();
            // Spacing scales the whole distance between baselines: 0.3 below one and an ascent of
            // 0.9 give 1.2 at a spacing of 1.
            depth = above.depth + (BottomOf(above) - above.depth + depth) * settings_.lineSpacing;
        }
        lines_.push_back({line, depth});
    }
}

bool TextFit::Fits() const {
    const Vec2 room = Room();
    return Height() <= room.y &&
           std::ranges::all_of(lines_, [&](const Line& line) { return !line.splitsWord && line.width <= room.x; });
}

void TextFit::FindLargestSize() {
    // Read before the trials, since `WrapAt` overwrites `fontSize_`.
    const float smallest = std::clamp(settings_.fontSizeMin, 0.f, fontSize_);
    const auto sizeAt = [&](int step) { return smallest + static_cast<float>(step) * kAutoSizeStep; };
    int fitting = 0;
    int tooLarge = static_cast<int>(std::ceil((fontSize_ - smallest) / kAutoSizeStep));
    // Between 10 and 20 points there are 200 steps, and 15 is tried first. Step 0 is taken
    // untested, so the smallest size is used even when the text overflows.
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        WrapAt(sizeAt(middle));
        (Fits() ? fitting : tooLarge) = middle;
    }
    // The last trial may have been a size that was too large.
    WrapAt(sizeAt(fitting));
}

void TextFit::Ellipsize(float ellipsisWidth) {
    const Vec2 room = Room();
    // One line always stays, however low the box.
    while (lines_.size() > 1 && Height() > room.y) {
        lines_.pop_back();
        lines_.back().endsInEllipsis = true;
    }
    for (Line& line : lines_) {
        if (!line.endsInEllipsis && line.width <= room.x) continue;
        line = {text_.Shorten(line, room.x - ellipsisWidth), line.depth, true};
        line.width += ellipsisWidth;
    }
}

Vec2 TextFit::Room() const {
    const auto ems = [&](float side) {
        // A box 200 wide has room for about 10 ems at 20 points.
        return side > 0 && fontSize_ > 0 ? (side + kFitSlackPoints) / fontSize_ : kEndlessRoom;
    };
    return {ems(settings_.box.x), ems(settings_.box.y)};
}

}  // namespace Pelmar::Engine
