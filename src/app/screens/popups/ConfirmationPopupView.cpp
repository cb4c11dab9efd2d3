/*
 * Builds, fills and lays out a popup with a title, a separator, a subtitle and two buttons, and
 * passes taps on to a delegate. Build creates the parts and stores pointers to them, which the
 * other methods use unchecked, so it has to come first. SetData supplies texts and colours, while
 * SetLayout applies font styles and sizes from the configuration.
 */
#include "app/screens/popups/ConfirmationPopupView.hpp"

#include <array>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/game/gemcard/PopupFrame.hpp"
#include "core/localisation/LocalisationPackageExtensions.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "ui/buttons/PelmarButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/layout/ViewExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

ConfirmationPopupView& ConfirmationPopupView::Build() {
    using namespace UI;
    constexpr float kSideMargin = 22;
    // SetLayout replaces the width but sets no height, so both buttons start from the same height
    // here.
    constexpr Vec2 kButtonSize{120, 46};
    auto& view = BuildRoot<ConfirmationPopupView>();
    view.Owner().AddComponent<Engine::CanvasGroup>().SetAlpha(0);
    auto& container = PopupFrame::AddTo(view);
    view.popupContainer_ = &container;

    view.title_ = &Make::Text(container, "Title", Frame::TopBand(50, 0, kSideMargin), Theme::kTitle.Sized(34));
    view.title_->SetWordWrap(false);
    view.lineSeparator_ =
        &Make::Panel(container, "Separator", Frame::TopBand(1.5f, 0, kSideMargin), Theme::kHollow).GetLayoutRect();
    view.subtitle_ = &Make::Text(container, "Subtitle", Frame::TopBand(60, 0, kSideMargin), Theme::kBody);
    // Each button hangs from the corner whose margin SetLayout sets: left for cancel, right for
    // validate.
    view.cancelButton_ = &Make::Embed(container, Frame::At(Anchor::kTopLeft, kButtonSize), PelmarButton::Build());
    view.validateButton_ = &Make::Embed(container, Frame::At(Anchor::kTopRight, kButtonSize), PelmarButton::Build());
    return view;
}

void ConfirmationPopupView::Init() {
    UIFadeView::Init();
    cancelButton_->OnClick.Subscribe(*this, [this] {
        // The delegate is looked up at the tap, so it can be set or replaced after Init.
        if (validationDelegate) validationDelegate->Cancel();
    });
    validateButton_->OnClick.Subscribe(*this, [this] {
        if (validationDelegate) validationDelegate->Validate();
    });
}

// The text colour applies to the title alone, and both buttons share one gradient.
void ConfirmationPopupView::SetData(const ConfirmationData& data, Color textColor, Color topColor, Color bottomColor) {
    title_->SetColor(textColor);
    cancelButton_->SetGradient(topColor, bottomColor);
    validateButton_->SetGradient(topColor, bottomColor);
    Loc::SetLocalizedContent(*title_, data.titleText);
    Loc::SetLocalizedContent(*subtitle_, data.subtitleText);
    SetLocalizedContent(*cancelButton_, data.cancelButtonText);
    SetLocalizedContent(*validateButton_, data.validateButtonText);
}

// Works from top to bottom, because each part is placed under the one before it.
void ConfirmationPopupView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::MainConfig();
    const float width = PopupFrame::WidthIn(*this);
    SetWidth(popupContainer_, width);

    SetTopMargin(title_, 0);
    SetHeight(title_, config.confirmationTitleZoneHeight);
    SetLocalizedContent(*title_, FontStyle::ScriptLargeOutline);
    SetUnder(lineSeparator_, title_, config.confirmationBottomSeparatorMargin);
    SetUnder(subtitle_, lineSeparator_, 0);
    SetHeight(subtitle_, config.confirmationSubTitleZoneHeight);
    SetLocalizedContent(*subtitle_, FontStyle::LinealMediumShadow);

    const float margin = config.confirmationButtonSpacingFromContainer;
    for (UI::PelmarButton* button : {cancelButton_, validateButton_}) {
        SetUnder(button, subtitle_, 0);
        // Leaves the margin at both sides and the spacing between the buttons. With width 300,
        // spacing 10 and margin 15, each button is 130 wide: 15 + 130 + 10 + 130 + 15 = 300.
        SetWidth(button, (width - config.confirmationInterButtonSpacing) / 2 - margin);
        SetLocalizedContent(*button, FontStyle::ScriptShadow);
        button->ForceLayoutRebuild(true);
    }
    SetLeftMargin(cancelButton_, margin);
    SetRightMargin(validateButton_, margin);
    // Comes after the loop, when both buttons have their final width and font style.
    ScaleTexts(std::array{&cancelButton_->TextComponent(), &validateButton_->TextComponent()});
    // Comes last, since the container's height follows from where the buttons ended up. Measuring
    // one button is enough, as both sit directly under the subtitle.
    ExpandHeightUnderChild(popupContainer_, cancelButton_, margin);
}

}  // namespace Pelmar::Vorlin
