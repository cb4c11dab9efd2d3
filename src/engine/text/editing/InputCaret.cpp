/*
 * Draws the selection, the composition's underline and the caret in that order, taking their
 * places from the label's layout and mapping them to the world with the label's own transform. The
 * marks last set by `Show` stay in force until the next call.
 */
#include "engine/text/editing/InputCaret.hpp"

#include "engine/graphics/DrawContext.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/text/labels/Label.hpp"
#include "engine/text/layout/TextLayout.hpp"

namespace Pelmar::Engine {
namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kSelectionAlpha = 0.25f;

}  // namespace

InputCaret::InputCaret(const Label& label) : label_(label) {
    SetTakesTouches(false);
}

void InputCaret::Show(const Marks& marks) {
    marks_ = marks;
    shownAt_ = Time::RealNow();
}

void InputCaret::OnDraw(DrawContext& context, Color color) {
    const TextLayout& layout = label_.Layout();
    const Affine toWorld = label_.LayoutToWorld();
    for (const Rect& line : layout.RangeBounds(marks_.selectionStart, marks_.selectionEnd)) {
        context.AddRect({}, toWorld, line, color.WithAlpha(color.a * kSelectionAlpha));
    }
    // The caret is the end of the range: at place 7 with a length of 3, places 4 to 7 are
    // underlined.
    for (const Rect& line : layout.RangeBounds(marks_.caret - marks_.compositionLength, marks_.caret)) {
        context.AddRect({}, toWorld, {line.x, line.y, line.width, kWidth}, color);
    }
    // Lit for the first 0.55 s of each 1.1 s: 1.3 s after `Show` the remainder is 0.2, so the
    // caret shows.
    const bool isLit = std::fmod(Time::RealNow() - shownAt_, kBlinkSeconds) < kBlinkSeconds / 2;
    if (isLit && marks_.selectionStart == marks_.selectionEnd) {
        const Rect caret = layout.CaretAt(marks_.caret);
        context.AddRect({}, toWorld, {caret.x, caret.y, kWidth, caret.height}, color);
    }
}

}  // namespace Pelmar::Engine
