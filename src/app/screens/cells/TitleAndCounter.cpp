/*
 * Lays out a title, a counter and the line that fills the gap between them. AddTo creates the
 * three parts, Localize sets the fonts and the title's text, and SetLayout has to run again
 * whenever a text or the row's width changes.
 */
#include "app/screens/cells/TitleAndCounter.hpp"

#include <algorithm>

#include "app/data/fonts/TextExtensions.hpp"
#include "engine/text/labels/Label.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/views/UIView.hpp"

namespace Pelmar::Vorlin {

TitleAndCounter TitleAndCounter::AddTo(UI::UIView& row) {
    using namespace UI;
    constexpr float kSideMargin = Theme::kMargin + 2;
    const Theme::TextStyle style = Theme::kTitle.Sized(28).Colored(Theme::kDeepPink);
    TitleAndCounter parts;
    parts.title = &Make::Text(row, "Title", Frame::At(Anchor::kLeft, {}, {kSideMargin, 0}), style);
    parts.line = &Make::Panel(row, "Line", Frame::At(Anchor::kLeft, {0, 2}), Theme::kLightPink).GetLayoutRect();
    parts.counter = &Make::Text(row, "Counter", Frame::At(Anchor::kRight, {}, {-kSideMargin, 0}), style);
    for (Engine::Label* label : {parts.title, parts.counter}) {
        // SetLayout sizes the labels itself, and without wrapping each text asks for the width of
        // a single line.
        label->SetAutoSize(false);
        label->SetWordWrap(false);
    }
    return parts;
}

void TitleAndCounter::Localize(std::string_view titleKey) const {
    SetLocalizedContent(*title, titleKey, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*counter, FontStyle::ScriptLargeOutline);
}

void TitleAndCounter::SetLayout(const UI::UIView& row) const {
    using namespace Extensions;
    constexpr float kLineGap = 10;
    for (Engine::Label* label : {title, counter}) SetSize(label, label->PreferredSize());
    // Measured from the texts' new edges, so they are sized first. In a row 300 wide, with the
    // title ending 100 from the left and the counter starting 80 from the right, the line begins
    // at 110 and is 300 - 110 - 90 = 100 wide. Crowded texts give 0.
    const float left = GetDistanceFromLeftToObjectRight(title) + kLineGap;
    const float right = GetDistanceFromRightToObjectLeft(counter) + kLineGap;
    SetLeftMargin(line, left);
    SetWidth(line, std::max(0.f, Width(&row) - left - right));
}

}  // namespace Pelmar::Vorlin
