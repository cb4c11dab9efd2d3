/*
 * Draws the frame around the tips and leaves a container in which the controller places the list.
 * Build makes the same parts for each device, and SetLayout then chooses between the full phone
 * screen and the tablet card. The close button only raises an event; closing is left to whoever
 * listens.
 */
#include "app/screens/tips/TipsPopupView.hpp"

#include <typeinfo>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

TipsPopupView& TipsPopupView::Build() {
    using namespace UI;
    auto& view = BuildRoot<TipsPopupView>();
    auto& container = Make::Group(view, "Container", Frame::At(Anchor::kCenter));
    view.popupContainer_ = &container;
    view.roundedMask_ = &container.Owner().AddComponent<Engine::RectMask>(Theme::kPopupRadius);
    Make::Block(container, "Paper", Frame::Fill(), Theme::kPaper).SetTakesTouches(true);

    // The band's height of 70 holds until SetLayout sets the configured one.
    view.titleContainer_ = &Make::Group(container, "TitleContainer", Frame::TopBand(70));
    view.popupCloseButton_ = &Make::Embed(view.titleContainer_, Frame::At(Anchor::kLeft, Vec2{Theme::kRoundButtonSize}),
                                          BetterButton::BuildRound("icons/back"));
    view.title_ = &Make::Text(view.titleContainer_, "Title", Frame::At(Anchor::kLeft, {200, 56}),
                              Theme::kTitle.Sized(35).Colored(Theme::kDeepPink));
    view.border_ = &Make::Block(container, "Border", Frame::TopBand(1.5f), Theme::kHollow).GetLayoutRect();
    return view;
}

void TipsPopupView::Init() {
    UIView::Init();
    SetLocalizedContent(*title_, "tips", FontStyle::ScriptLargeOutline);
    popupCloseButton_->OnClick.Subscribe(*this, [this] { OnCloseButtonClicked.Raise(); });
}

void TipsPopupView::SetLayout() {
    using namespace Extensions;
    const auto& config = Facade::MainConfig();
    const bool isPhone = !DeviceUtility::IsTablet();
    // A phone's container is as large as the view; a tablet's card gets the size configured for
    // this view's type.
    SetSize(popupContainer_, isPhone ? Size(this) : config.PopupSize(typeid(*this), Size(this)));
    // The rounded corners belong to the card; a container that fills the screen goes without them.
    roundedMask_->SetEnabled(!isPhone);
    // Hidden on a tablet, where this view then has no button that raises OnCloseButtonClicked.
    popupCloseButton_->Owner().SetActive(isPhone);

    SetTopMargin(titleContainer_, isPhone ? config.GetMargins(typeid(*this)).top : 0);
    SetHeight(titleContainer_, config.CategoryGridHeaderHeight);
    // The button is placed even while it is hidden, because the title's position is measured from
    // it.
    SetLeftMargin(popupCloseButton_, config.CrossMargin().x);
    SetAtRightOf(title_, popupCloseButton_, 0);
    // As much room on the right, which keeps the title in the middle.
    SetRightMargin(title_, AnchoredPositionX(title_));
    // After the band has its margin and height, since the line goes beneath it; the list in turn
    // hangs from this line.
    SetUnder(border_, titleContainer_, 0);
}

}  // namespace Pelmar::Vorlin
