/*
 * Builds and lays out the calendar's header. Build makes the parts, with a height of 0 where the
 * configuration decides, Init adds the fonts and the click handler, and SetLayout gives the
 * heights from the top down. The title is set through one method and the date through another, so
 * the month can change while the title stands. A click on the back button leaves the view as the
 * OnBack event.
 */
#include "app/screens/calendar/DateGridView.hpp"

#include <utility>

#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/CalendarExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "core/utility/StringUtilityExtensions.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

DateGridView& DateGridView::Build() {
    using namespace UI;
    using Engine::TextAlignment;
    // Room for the back button with a margin on both of its sides. The title gets the same on its
    // right, where no button stands, and so stays centred.
    constexpr float kTitleSideMargin = 2 * Theme::kMargin + Theme::kRoundButtonSize;
    constexpr Vec2 kDateSize{170, 38};
    const Theme::TextStyle style = Theme::kTitle.Colored(Facade::MainConfig().mainTextColor);

    auto& view = BuildRoot<DateGridView>(Frame::TopBand(0));
    // A sheet that hangs from above the screen and casts its shadow on the grid.
    Make::Card(view, "Sheet", Frame::Fill({.top = -2 * Theme::kPopupRadius}), Theme::kCard, Theme::kPopupRadius);

    view.headerBackground_ = &Make::Group(view, "Header", Frame::TopBand(0));
    view.titleLabel_ = &Make::Text(view.headerBackground_, "Title",
                                   Frame::Fill({.left = kTitleSideMargin, .right = kTitleSideMargin}), style);
    view.backButton_ = &Make::Embed(view.headerBackground_,
                                    Frame::At(Anchor::kLeft, Vec2{Theme::kRoundButtonSize}, {Theme::kMargin, 0}),
                                    BetterButton::BuildRound("icons/back", style.color));

    view.bottomSeparatorBackground_ = &Make::Group(view, "Separator", Frame::TopBand(0));
    Make::Block(view.bottomSeparatorBackground_, "Line", Frame::TopBand(1, 0, Theme::kMargin), Theme::kHollow);
    view.monthLabel_ = &Make::Text(view, "Month", Frame::At(Anchor::kTopLeft, kDateSize, {24, 0}), style.Sized(28),
                                   TextAlignment::Left);
    view.yearLabel_ = &Make::Text(view, "Year", Frame::At(Anchor::kTopRight, kDateSize, {-24, 0}), style.Sized(28),
                                  TextAlignment::Right);
    return view;
}

void DateGridView::Init() {
    UIView::Init();
    for (Engine::Label* label : {titleLabel_, yearLabel_, monthLabel_}) {
        SetLocalizedContent(*label, FontStyle::ScriptLargeOutline);
    }
    backButton_->OnClick.Subscribe(*this, [this] { OnBackClickHandler(); });
}

void DateGridView::SetLayout() {
    using namespace Extensions;
    constexpr float kDateMargin = 5;
    const auto& config = Facade::MainConfig();
    // The header's place and height come first, because the separator and both dates are then set
    // under it.
    SetTopMargin(headerBackground_, config.GetMargins(typeid(*this)).top);
    SetHeight(headerBackground_, config.CategoryGridHeaderHeight);
    SetUnder(bottomSeparatorBackground_, headerBackground_, 0);
    SetHeight(bottomSeparatorBackground_, config.CategoryGridHeaderSeparatorHeight);
    SetUnder(yearLabel_, headerBackground_, kDateMargin);
    SetUnder(monthLabel_, headerBackground_, kDateMargin);
    // Last, since the view grows to fit the month label where it now lies, plus 5. The year label
    // has the same size and offset, so measuring one of them is enough.
    ExpandHeightUnderChild(this, monthLabel_, kDateMargin);
}

void DateGridView::SetHeaderData(std::string title) {
    titleLabel_->SetText(std::move(title));
}

void DateGridView::SetDateData(const Engine::DateTime& date) {
    // Both parts go through the same calendar, so the year and the month belong together: 25 March
    // 2022 gives "2022" and "March" in English with the Gregorian calendar.
    yearLabel_->SetText(CalendarExtensions::ToStringInActualOrGregorianCalendar(date, "yyyy"));
    // Some languages write their months in lower case, which looks unfinished in a title.
    monthLabel_->SetText(Utility::StringUtilityExtensions::CapitalizeFirstLetter(
        CalendarExtensions::ToStringInActualOrGregorianCalendar(date, "MMMM")));
}

void DateGridView::OnBackClickHandler() {
    AudioManagerExtensions::Play(AudioEventID::TickOn);
    OnBack.Raise();
}

}  // namespace Pelmar::Vorlin
