#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// A text being edited, with its caret and its selection. Places are indices of code points.
class TextEditor {
public:
    enum class Unit { Character, Word };
    enum class Direction { Back, Forward };

    const std::u32string& Text() const { return text_; }
    /// Leaves the caret at the end.
    void SetText(std::u32string text);

    std::size_t Caret() const { return caret_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t SelectionStart() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    std::u32string Selection() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    /// With `extend` the other end of the selection stays where it is.
    void MoveTo(std::size_t place, bool extend);
    void Move(Direction direction, Unit unit, bool extend);
    void SelectAll();
    void SelectWordAt(std::size_t place);

    /// Replaces the selection.
    void Insert(std::u32string_view text);
    /// Erases the selection, or else one unit beside the caret.
    void Erase(Direction direction, Unit unit);

private:
    std::size_t Beside(Direction direction, Unit unit) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

}  // namespace Pelmar::Engine
