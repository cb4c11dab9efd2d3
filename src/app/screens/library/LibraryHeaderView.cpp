/*
 * Builds the library's header and passes the click on its settings button on as an event of its
 * own, so that the screen needn't know the button. The scrolling is left to a component on the
 * header's own object, so the logo and the button move together. The header must be in its resting
 * place when SetScrollingTarget is called.
 */
#include "app/screens/library/LibraryHeaderView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/library/LibrairyConfig.hpp"
#include "app/screens/library/LibraryCollectionScrollingFollower.hpp"
#include "core/device/DeviceUtility.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

LibraryHeaderView& LibraryHeaderView::Build() {
    using namespace UI;
    // The band has no height until SetLayout gives it the configured one.
    auto& header = BuildRoot<LibraryHeaderView>(Frame::TopBand(0));
    header.scrollFollower_ = &header.Owner().AddComponent<LibraryCollectionScrollingFollower>();

    auto& logo = Make::Group(header, "Logo", Frame::At(Anchor::kCenter, {180, 60}, {0, 3}));
    // Scaling the group enlarges the flourish and the name together, from 180 by 60 to 207 by 69.
    if (DeviceUtility::IsTablet()) logo.SetLocalScale(Vec2{1.15f});
    Make::Picture(logo, "library/flourish", Frame::At(Anchor::kCenter, {230, 30}, {0, -2}));
    auto& name = Make::Text(logo, "Name", Frame::Fill(), Theme::kTitle.Sized(46).Colored(Theme::kDeepPink));
    SetLocalizedContent(name, "Vorlin", FontStyle::ScriptLargeOutline);

    header.settingsButton_ =
        &Make::Embed(header, Frame::At(Anchor::kRight, Vec2{Theme::kRoundButtonSize}, {-Theme::kMargin, 3}),
                     BetterButton::BuildRound("library/settings"));
    return header;
}

void LibraryHeaderView::Init() {
    UIView::Init();
    settingsButton_->OnClick.Subscribe(*this, [this] { OnSettingsClick.Raise(); });
}

void LibraryHeaderView::SetLayout() {
    GetLayoutRect().SetHeight(Facade::LibrairyConfig().titleContainerHeight);
}

void LibraryHeaderView::SetScrollingTarget(UI::PelmarScrollRect& target) {
    scrollFollower_->SetScrollingTarget(target);
}

}  // namespace Pelmar::Vorlin
