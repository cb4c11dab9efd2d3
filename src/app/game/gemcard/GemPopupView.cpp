/*
 * Puts a gem's card over one button and turns a tap on it into a call to the validation delegate.
 * `SetData` picks the button's text and colours by the popup's type and installs the tap handler,
 * while the card is filled separately through `GetGemCardView`. `SetLayout` sizes the container
 * around both, or around the card alone for `PaintVorlin`.
 */
#include "app/game/gemcard/GemPopupView.hpp"

#include "app/data/analytics/AnalyticsManager.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/gemcard/GemCardConfig.hpp"
#include "app/game/gemcard/GemCardView.hpp"
#include "app/game/gemcard/PopupFrame.hpp"
#include "gems/catalogue/GemInfos.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

GemPopupView& GemPopupView::Build() {
    using namespace UI;
    auto& view = BuildRoot<GemPopupView>();
    view.popupContainer_ = &Make::Group(view, "Container", Frame::At(Anchor::kCenter));
    view.gemCardView_ = &Make::Embed(view.popupContainer_, Frame::TopBand(400), GemCardView::Build());
    view.button_ =
        &Make::Embed(view.popupContainer_, Frame::TopBand(Theme::kButtonHeight, 0, 22), PelmarButton::Build());
    // These are localisation keys, not texts; `SetData` chooses one of them for the button.
    view.playMyBirthStoneLocId_ = "play.with.my.birthstone";
    view.playWithThisGemLocId_ = "play.with.this.gem";
    view.collectYourGemLocId_ = "collect.your.gem";
    return view;
}

void GemPopupView::Init() {
    UIView::Init();
    // The card is embedded in this template, and its `Init` is passed on from here.
    gemCardView_->Init();
    button_->OnClick.Subscribe(*this, [this] { OnButtonClicked(); });
}

// The event is logged before the callback runs, since the callback can lead to the popup being
// dismissed. Only the birthday and the daily card log one here.
void GemPopupView::OnButtonClicked() {
    if (type_ == GemPopupType::Birthday) AnalyticsManager::LogEvent("birthstone_play_with_my_gem");
    if (type_ == GemPopupType::Daily) AnalyticsManager::LogEvent("collect_daily_gem");
    if (OnMainButtonClick) OnMainButtonClick();
}

void GemPopupView::SetData(GemPopupType type, const Gems::GemColors& colors) {
    type_ = type;
    switch (type) {
        case GemPopupType::Gemdex:
        case GemPopupType::SpecialGem:
            SetLocalizedContent(*button_, playWithThisGemLocId_);
            break;
        case GemPopupType::Daily:
            SetLocalizedContent(*button_, collectYourGemLocId_);
            break;
        case GemPopupType::Birthday:
            SetLocalizedContent(*button_, playMyBirthStoneLocId_);
            break;
        // No text is set for this type, because `SetLayout` deactivates its button.
        case GemPopupType::PaintVorlin:
            break;
    }
    button_->SetGradient(colors.topOblong, colors.bottomOblong);
    button_->SetTextColor(Color::White());
    SetLayoutFromData();
}

void GemPopupView::SetLayoutFromData() {
    // Replaces whatever handler was there, so a different one has to be assigned after `SetData`.
    // The delegate is looked up at each tap, and without one the tap does nothing more.
    OnMainButtonClick = [this] {
        if (validationDelegate) validationDelegate->Validate();
    };
    button_->SetIconOption(UI::IconOption::None);
}

void GemPopupView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::GemCardConfig();
    // The container's width comes first, as the card inside it derives its rows and its height
    // from the width it has. The button can be placed only when that height is known.
    SetWidth(popupContainer_, PopupFrame::WidthIn(*this));
    SetTopMargin(gemCardView_, 0);
    gemCardView_->SetLayout();

    // On a phone, under a card 460 high, the button starts at 480 and ends at 536, which is then
    // the container's height.
    SetUnder(button_, gemCardView_, config.ButtonVerticalMargin());
    SetHeight(button_, config.ButtonHeight());
    SetLocalizedContent(*button_, FontStyle::ScriptShadow);

    const bool hasButton = type_ != GemPopupType::PaintVorlin;
    button_->Owner().SetActive(hasButton);
    // Without a button the container ends at the card, so no empty strip is left below and the
    // centred popup stays in the middle.
    ExpandHeightUnderChild(popupContainer_, hasButton ? ObjectRef(button_) : ObjectRef(gemCardView_), 0);
}

}  // namespace Pelmar::Vorlin
