#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/interface/controls/Selectable.hpp"
#include "engine/math/Color.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/text/editing/TextEditor.hpp"

namespace Pelmar::Engine {

class InputCaret;
class Label;
struct Keystroke;

/// A text that the player edits, while it is selected, with the keyboard, an input method and the clipboard.
///
/// A template gives it a graphic that takes the touches and, inside a `RectMask`, a label for the text and another for
/// the placeholder. The field scrolls the text so that the caret stays in the label's rectangle.
class InputField : public Selectable, public IDragListener, public IScrollListener {
public:
    /// Only `Password` changes how the field behaves: it shows dots and gives nothing to the clipboard.
    enum class ContentType { Standard, Name, EmailAddress, Password };
    enum class LineType { SingleLine, MultiLine };

    /// In code points; keeps a stray paste from stalling the game.
    static constexpr std::size_t kMaxLength = 10'000;

    /// Sets the labels' alignment and wrapping, fixes their size, and has the text label show tags as they are typed.
    InputField(Label& text, Label& placeholder, LineType lineType = LineType::SingleLine);

    std::string Text() const;
    void SetText(std::string_view text);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);

    Label& TextComponent() const { return text_; }
    Label& Placeholder() const { return placeholder_; }
    /// Of both labels.
    void SetFontSize(float size);
    /// Also that of the selection; until it is set, the text's colour.
    void SetCaretColor(Color color) { caretColor_ = color; }
    /// The height at which the field shows all its lines, and at least one, between its present margins.
    float PreferredHeight() const;

    /// Each gives the text. `ValueChanged` follows `SetText` too.
    Event<const std::string&> ValueChanged;
    Event<const std::string&> Selected;
    /// The field was left, by a press elsewhere, Escape, Tab, or Enter on a single line.
    Event<const std::string&> EditEnded;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    void OnUpdate() override;
    void Apply(const Keystroke& keystroke);
    void ApplyKey(const Keystroke& keystroke);
    void ApplyShortcut(const Keystroke& keystroke);
    void Type(std::string_view text);
    void MoveByLines(float lines, bool extend);
    void SelectNeighbour(bool previous);

    std::u32string Acceptable(std::string_view text) const;
    std::size_t PlaceAt(const PointerEvent& event) const;
    void Publish();
    void Refresh();
    void RevealCaret();
    void ScrollTo(Vec2 shift);

    Label& text_;
    Label& placeholder_;
    InputCaret* caret_ = nullptr;
    LineType lineType_;
    ContentType contentType_ = ContentType::Standard;
    std::optional<Color> caretColor_;

    TextEditor editor_;
    std::u32string composition_;
    /// The text that `ValueChanged` last gave.
    std::u32string published_;
    /// The frame in which a key brought the focus here, and whose keystrokes are therefore spent.
    std::optional<std::uint64_t> tabbedInFrame_;
    double pressedAt_ = 0;
    std::optional<std::size_t> pressedPlace_;
};

}  // namespace Pelmar::Engine
