/*
 * Edits one text in `editor_` and mirrors it into a label, a placeholder and a caret. While the
 * field is selected, each frame's keystrokes change the editor one by one, and `Publish` then
 * redraws and reports a changed text. Text that an input method is still composing stays in
 * `composition_`, outside the editor, and is only spliced into what is shown until `Type` commits
 * it. Typed, pasted and assigned text passes through `Acceptable` and is cut to `kMaxLength`.
 */
#include "engine/text/editing/InputField.hpp"

#include <algorithm>

#include "engine/culture/Unicode.hpp"
#include "engine/data/Strings.hpp"
#include "engine/input/Input.hpp"
#include "engine/rendering/Camera.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/text/editing/ITextEntry.hpp"
#include "engine/text/editing/InputCaret.hpp"
#include "engine/text/labels/Label.hpp"
#include "engine/text/layout/TextLayout.hpp"

namespace Pelmar::Engine {
namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr double kDoublePressSeconds = 0.35;

}  // namespace

InputField::InputField(Label& text, Label& placeholder, LineType lineType)
    : text_(text), placeholder_(placeholder), lineType_(lineType) {
    const bool wraps = lineType == LineType::MultiLine;
    for (Label* label : {&text, &placeholder}) {
        label->SetAlignment(wraps ? TextAlignment::TopLeft : TextAlignment::Left);
        label->SetWordWrap(wraps);
        label->SetAutoSize(false);
    }
    // What the player types is shown as it is, not read as markup.
    text.SetRichText(false);
    placeholder.SetOverflow(TextOverflow::Ellipsis);
    caret_ = &text.Owner().AddRectChild("Caret").AddComponent<InputCaret>(text);
    caret_->GetLayoutRect().Stretch();
    caret_->SetEnabled(false);
}

std::string InputField::Text() const {
    return Unicode::Encode(editor_.Text());
}

void InputField::SetText(std::string_view text) {
    // Filtered before it is cut, so that dropped characters do not use up the length.
    editor_.SetText(Acceptable(text).substr(0, kMaxLength));
    composition_.clear();
    Publish();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Refresh();
}

void InputField::SetFontSize(float size) {
    text_.SetFontSize(size);
    placeholder_.SetFontSize(size);
}

float InputField::PreferredHeight() const {
    // The text's height plus the margin that the field has around its label: a text of 60 in a
    // field of 40 with a box of 30 needs 70.
    return text_.Layout().Size().y + GetLayoutRect().Height() - text_.BoxSize().y;
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const std::size_t place = PlaceAt(event);
    // The press must fall on the same place and come within 0.35 s. Each press restarts the time,
    // so a third quick one counts as a second press again.
    const bool isSecondPress = pressedPlace_ == place && Time::RealNow() - pressedAt_ < kDoublePressSeconds;
    pressedPlace_ = place;
    pressedAt_ = Time::RealNow();

    if (!isSecondPress) {
        editor_.MoveTo(place, Input::Current().Modifiers().shift);
    } else if (contentType_ == ContentType::Password) {
        // Selecting by word would show where the words behind the dots begin and end.
        editor_.SelectAll();
    } else {
        editor_.SelectWordAt(place);
    }
    Selectable::OnPointerDown(event);
    Refresh();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (!IsSelected()) return;
    editor_.MoveTo(PlaceAt(event), true);
    Refresh();
}

void InputField::OnScroll(const PointerEvent& event) {
    ScrollTo(text_.Scroll() + Vec2{event.scrollDelta.x, -event.scrollDelta.y});
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    Refresh();
}

void InputField::OnSelect() {
    Service<ITextEntry>().BeginTyping();
    caret_->SetEnabled(true);
    Refresh();
    Selected.Raise(Text());
}

void InputField::OnDeselect() {
    if (Runtime::Current().IsEnding()) return;
    Service<ITextEntry>().EndTyping();
    // Disabled before `Publish`, so that `Refresh` does not scroll back to the caret and undo the
    // reset below.
    caret_->SetEnabled(false);
    // A composition still open is kept as typed text. Encoding it makes a copy, which matters
    // because `Type` clears `composition_` before it reads its argument.
    if (!composition_.empty()) Type(Unicode::Encode(composition_));
    editor_.MoveTo(editor_.Caret(), false);
    text_.SetScroll({0, 0});
    Publish();
    EditEnded.Raise(Text());
}

void InputField::OnUpdate() {
    if (!IsSelected()) return;
    caret_->SetColor(caretColor_.value_or(text_.GetColor()));
    // A field reached by Tab in this frame ignores the frame's keystrokes; otherwise it could take
    // the same Tab and pass the selection on.
    if (tabbedInFrame_ == Time::FrameCount()) return;
    for (const Keystroke& keystroke : Input::Current().Keystrokes()) {
        // Enter, Back or Tab may have deselected the field, and the keystrokes after it are then
        // not for this one.
        if (!IsSelected()) return;
        Apply(keystroke);
        // Done after each keystroke because the next one may read the label's layout, as moving by
        // lines does, and that must match the editor.
        Publish();
    }
}

void InputField::Apply(const Keystroke& keystroke) {
    switch (keystroke.kind) {
        case Keystroke::Kind::Text:
            return Type(keystroke.text);
        case Keystroke::Kind::Composition:
            composition_ = Acceptable(keystroke.text);
            // Inserting nothing deletes the selection, which the composition replaces.
            if (!composition_.empty()) editor_.Insert({});
            return;
        case Keystroke::Kind::Key:
            // While it composes, the keys belong to the input method.
            if (composition_.empty()) ApplyKey(keystroke);
            return;
    }
}

void InputField::ApplyKey(const Keystroke& keystroke) {
    using enum TextEditor::Direction;
    const auto [extend, control] = keystroke.modifiers;
    const auto unit = control ? TextEditor::Unit::Word : TextEditor::Unit::Character;
    // Copied before any edit; Home and End need the first and last places of the caret's line.
    const TextLayout::Line line = text_.Layout().LineAt(editor_.Caret());
    switch (keystroke.key) {
        case Key::Left:
            return editor_.Move(Back, unit, extend);
        case Key::Right:
            return editor_.Move(Forward, unit, extend);
        case Key::Up:
            return MoveByLines(1, extend);
        case Key::Down:
            return MoveByLines(-1, extend);
        case Key::Home:
            return editor_.MoveTo(control ? 0 : line.first, extend);
        case Key::End:
            // The text is never longer than `kMaxLength`, so that place stands for its end.
            return editor_.MoveTo(control ? kMaxLength : line.lastPlace, extend);
        case Key::Backspace:
            return editor_.Erase(Back, unit);
        case Key::Delete:
            return editor_.Erase(Forward, unit);
        case Key::Enter:
            // In a single line, Enter ends the edit, and `OnDeselect` then raises `EditEnded`.
            return lineType_ == LineType::MultiLine ? Type("\n") : Deselect();
        case Key::Back:
            return Deselect();
        case Key::Tab:
            return SelectNeighbour(extend);
        default:
            if (control) ApplyShortcut(keystroke);
    }
}

void InputField::ApplyShortcut(const Keystroke& keystroke) {
    const Key key = keystroke.key;
    if (key == Key::A) editor_.SelectAll();
    if (key == Key::V) Type(Service<ITextEntry>().Clipboard());
    // A password is neither copied nor cut, so its characters do not reach the clipboard.
    if ((key == Key::C || key == Key::X) && editor_.HasSelection() && contentType_ != ContentType::Password) {
        Service<ITextEntry>().SetClipboard(Unicode::Encode(editor_.Selection()));
        if (key == Key::X) editor_.Insert({});
    }
}

void InputField::Type(std::string_view text) {
    composition_.clear();
    // The selection counts as room because the insertion replaces it: with a limit of 20, a full
    // text and 5 selected, 20 - (20 - 5) leaves 5. When nothing acceptable fits, the selection
    // stays.
    const std::size_t room = kMaxLength - (editor_.Text().size() - editor_.Selection().size());
    const std::u32string typed = Acceptable(text).substr(0, room);
    if (!typed.empty()) editor_.Insert(typed);
}

void InputField::MoveByLines(float lines, bool extend) {
    const TextLayout& layout = text_.Layout();
    const Rect caret = layout.CaretAt(editor_.Caret());
    // Probes one caret height above or below the caret's centre; y grows upwards, so a positive
    // count goes up. If the nearest place is still the caret's own, there is no further line, and
    // the caret goes to the start or end of the text.
    const std::size_t place = layout.PlaceNearest(caret.Center() + Vec2{0, lines * caret.height});
    const std::size_t edge = lines > 0 ? 0 : kMaxLength;
    editor_.MoveTo(place == editor_.Caret() ? edge : place, extend);
}

void InputField::SelectNeighbour(bool previous) {
    const SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    std::vector<InputField*> fields = root->FindAllInChildren<InputField>();
    // This field stays in the list even when it is not interactable, because the search below must
    // find it.
    std::erase_if(fields, [&](const InputField* field) { return field != this && !field->IsInteractable(); });
    if (previous) std::ranges::reverse(fields);
    const auto after = std::next(std::ranges::find(fields, this));
    // Wraps round: among A, B and C, Tab in C selects A. With `previous` the list is C, B, A, and
    // C leads to B. A lone field selects itself.
    InputField& neighbour = after == fields.end() ? *fields.front() : **after;
    neighbour.tabbedInFrame_ = Time::FrameCount();
    neighbour.Select();
}

std::u32string InputField::Acceptable(std::string_view text) const {
    // Tabs become spaces first, or the filter would drop them as control characters. Carriage
    // returns are dropped, so "a\r\nb" keeps one line break in a multi-line field and becomes "ab"
    // in a single line.
    std::u32string characters = Unicode::Decode(Strings::ReplaceAll(text, "\t", " "));
    std::erase_if(characters, [&](char32_t character) {
        return character == U'\n' ? lineType_ == LineType::SingleLine : character < U' ';
    });
    return characters;
}

std::size_t InputField::PlaceAt(const PointerEvent& event) const {
    // Goes through world space because the field and its label have different transforms.
    const Vec2 world = GetTransform().ToWorld(event.PositionIn(GetTransform()));
    return text_.Layout().PlaceNearest(text_.LayoutToWorld().Inverse().MapPoint(world));
}

void InputField::Publish() {
    Refresh();
    if (published_ == editor_.Text()) return;
    // Recorded before the event, so that a handler which calls `SetText` with the same text does
    // not raise it again.
    published_ = editor_.Text();
    ValueChanged.Raise(Text());
}

void InputField::Refresh() {
    std::u32string shown = editor_.Text();
    // With "abc", the caret at 1 and "xy" composing, the label shows "axybc", the caret stands at
    // 3 and places 1 to 3 are underlined. The dots come afterwards and so hide the composition
    // too.
    shown.insert(editor_.Caret(), composition_);
    if (contentType_ == ContentType::Password) std::ranges::fill(shown, kPasswordDot);
    text_.SetText(Unicode::Encode(shown));
    placeholder_.SetEnabled(shown.empty());
    caret_->Show({.caret = editor_.Caret() + composition_.size(),
                  .selectionStart = editor_.SelectionStart(),
                  .selectionEnd = editor_.SelectionEnd(),
                  .compositionLength = composition_.size()});
    if (caret_->Enabled()) {
        RevealCaret();
    } else if (text_.Scroll() != Vec2{0, 0}) {
        // The text may have become shorter, so the old scroll is limited again.
        ScrollTo(text_.Scroll());
    }
}

void InputField::RevealCaret() {
    Rect caret = text_.Layout().CaretAt(caret_->Shown().caret);
    caret.width = InputCaret::kWidth;
    const Vec2 least = -caret.Min();
    const Vec2 most = text_.BoxSize() - caret.Max();
    const Vec2 shift = text_.Scroll();
    // Scrolls no further than needed: in a box 100 wide, a caret from 130 to 131.5 allows shifts
    // from -130 to -31.5, so 0 becomes -31.5. Written without `std::clamp`, whose limits must be
    // in order; in a box smaller than the caret they are not, and `most` wins.
    ScrollTo({std::min(std::max(shift.x, least.x), most.x), std::min(std::max(shift.y, least.y), most.y)});

    // Taken after the scroll, which moves the caret on the screen.
    const Rect world = text_.LayoutToWorld().MapBounds(caret);
    const Camera& camera = Camera::Main();
    Service<ITextEntry>().SetCaretBounds(
        Rect::FromCorners(camera.WorldToScreen(world.Min()), camera.WorldToScreen(world.Max())));
}

/// A single line moves only to the left and several lines only upwards, and no further than to show their end.
void InputField::ScrollTo(Vec2 shift) {
    const TextLayout& layout = text_.Layout();
    // The width includes the caret after the last character, so that it can be scrolled into view.
    const Vec2 extent{layout.CaretAt(kMaxLength).x + InputCaret::kWidth, layout.Size().y};
    const Vec2 hidden = extent - text_.BoxSize();
    if (lineType_ == LineType::SingleLine) {
        // A line of 150 in a box of 100 may shift between -50 and 0; one that fits stays at 0.
        text_.SetScroll({std::clamp(shift.x, -std::max(hidden.x, 0.f), 0.f), 0});
    } else {
        text_.SetScroll({0, std::clamp(shift.y, 0.f, std::max(hidden.y, 0.f))});
    }
}

}  // namespace Pelmar::Engine
