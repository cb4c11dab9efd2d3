#pragma once

#include <cstddef>

#include "engine/interface/canvas/Graphic.hpp"

namespace Pelmar::Engine {

class Label;

/// Draws an input field's blinking caret over its label, or else its selection, and underlines the text that an input
/// method is still composing. Places are those of the label's layout.
class InputCaret final : public Graphic {
public:
    static constexpr float kWidth = 1.5f;

    struct Marks {
        std::size_t caret = 0;
        std::size_t selectionStart = 0;
        std::size_t selectionEnd = 0;
        /// The composition ends at the caret.
        std::size_t compositionLength = 0;
    };

    explicit InputCaret(const Label& label);

    /// Starts the blink afresh, so that the caret shows while it moves.
    void Show(const Marks& marks);
    const Marks& Shown() const { return marks_; }

protected:
    void OnDraw(DrawContext& context, Color color) override;

private:
    const Label& label_;
    Marks marks_;
    double shownAt_ = 0;
};

}  // namespace Pelmar::Engine
