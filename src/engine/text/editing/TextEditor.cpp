/*
 * Edits a text through two places, the caret and the anchor, whose span is the selection; when
 * they are equal, nothing is selected. Erasing selects what should go and inserts nothing in its
 * place. Movement and erasing share `Beside`, so both pass over the same stretch of text.
 */
#include "engine/text/editing/TextEditor.hpp"

#include "engine/text/layout/TextBoundaries.hpp"

namespace Pelmar::Engine {

void TextEditor::SetText(std::u32string text) {
    text_ = std::move(text);
    MoveTo(text_.size(), false);
}

void TextEditor::MoveTo(std::size_t place, bool extend) {
    caret_ = std::min(place, text_.size());
    if (!extend) anchor_ = caret_;
}

void TextEditor::Move(Direction direction, Unit unit, bool extend) {
    if (HasSelection() && !extend && unit == Unit::Character) {
        // A step by character only leaves the selection: with places 1 to 3 selected, going back
        // puts the caret at 1, not before it.
        MoveTo(direction == Direction::Back ? SelectionStart() : SelectionEnd(), false);
    } else {
        MoveTo(Beside(direction, unit), extend);
    }
}

void TextEditor::SelectAll() {
    anchor_ = 0;
    caret_ = text_.size();
}

void TextEditor::SelectWordAt(std::size_t place) {
    if (text_.empty()) return;
    const std::vector<bool> boundaries = TextBoundaries::Words(text_);
    anchor_ = std::min(place, text_.size() - 1);
    caret_ = anchor_ + 1;
    while (!boundaries[anchor_]) --anchor_;
    while (!boundaries[caret_]) ++caret_;
}

void TextEditor::Insert(std::u32string_view text) {
    const std::size_t start = SelectionStart();
    text_.replace(start, SelectionEnd() - start, text);
    MoveTo(start + text.size(), false);
}

void TextEditor::Erase(Direction direction, Unit unit) {
    if (!HasSelection()) MoveTo(Beside(direction, unit), true);
    Insert({});
}

std::size_t TextEditor::Beside(Direction direction, Unit unit) const {
    const std::vector<bool> boundaries =
        unit == Unit::Word ? TextBoundaries::Words(text_) : TextBoundaries::Characters(text_);
    const bool back = direction == Direction::Back;
    std::size_t place = caret_;
    while (place != (back ? 0 : text_.size())) {
        const char32_t passed = back ? text_[--place] : text_[place++];
        // A word step runs on through spaces: back from the end of "ab cd " it passes the space,
        // then d and c, and stops at 3.
        const bool isGap = unit == Unit::Word && passed == U' ';
        if (boundaries[place] && !isGap) break;
    }
    return place;
}

}  // namespace Pelmar::Engine
