#include "ui/hud/LoadingHUDView.hpp"

#include <algorithm>

#include "core/device/DeviceUtility.hpp"
#include "engine/tweens/Tweens.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"
#include "ui/widgets/ImageGradient.hpp"

namespace Pelmar::UI {
namespace {

constexpr float kMaxPanelWidth = 800;
constexpr float kPhoneWidthShare = 0.8f;
constexpr float kTabletWidthShare = 0.5f;
constexpr float kLogoWidthShare = 0.2f;

}  // namespace

LoadingHUDView& LoadingHUDView::Build() {
    auto& root = Make::Root("LoadingHUDView", Frame::Fill());
    auto& view = root.AddComponent<LoadingHUDView>();
    root.AddComponent<Engine::CanvasGroup>().SetAlpha(0);

    auto& panel = Make::Card(root, "Panel", Frame::At(Anchor::kCenter), Theme::kCard, Theme::kPopupRadius);
    view.popupContainer_ = &panel;
    view.title_ = &Make::Text(panel, "Title", Frame::TopBand(0, 0, Theme::kMargin), Theme::kTitle);
    view.lineSeparator_ =
        &Make::Block(panel, "Line", Frame::TopBand(1, 0, 2 * Theme::kMargin), Theme::kHollow).GetLayoutRect();
    view.logoContainer_ = &Make::Group(panel, "Logo", Frame::At(Anchor::kTop));
    view.loadingLogo_ = &Make::Picture(view.logoContainer_, "ui/gem", Frame::Fill());
    ImageGradient::AddTo(*view.loadingLogo_, Theme::kBlush, Theme::kDeepPink);
    view.subTitle_ = &Make::Text(panel, "Subtitle", Frame::TopBand(0, 0, Theme::kMargin), Theme::kBody);
    return view;
}

void LoadingHUDView::Init() {
    const float share = Utility::DeviceUtility::IsTablet() ? kTabletWidthShare : kPhoneWidthShare;
    const float width = std::min(kMaxPanelWidth, std::min(Extensions::Width(this), Extensions::Height(this)) * share);
    Extensions::SetWidth(popupContainer_, width);

    Extensions::SetTopMargin(title_, 0);
    Extensions::SetHeight(title_, titleZoneHeight);
    Extensions::SetUnder(lineSeparator_, title_, separatorTopMargin);
    Extensions::SetUnder(logoContainer_, lineSeparator_, logoTopMargin);
    Extensions::SetSize(logoContainer_, Vec2{width * kLogoWidthShare});
    TurnLogo();
    Extensions::SetUnder(subTitle_, logoContainer_, logoBottomMargin);
    Extensions::SetHeight(subTitle_, subTitleTextHeight);
    Extensions::ExpandHeightUnderChild(popupContainer_, subTitle_, subTitleBottomMargin);
}

void LoadingHUDView::SetData(const LoadingHUDData& data) {
    title_->SetColor(data.titleColor);
    subTitle_->SetColor(data.subTitleColor);
    title_->SetText(data.titleText);
    subTitle_->SetText(data.subtitleText);
    if (data.titleFont) title_->SetFont(data.titleFont);
    if (data.subTitleFont) subTitle_->SetFont(data.subTitleFont);
    if (data.titleFontMaterial) title_->SetFontMaterial(*data.titleFontMaterial);
    if (data.subTitleFontMaterial) subTitle_->SetFontMaterial(*data.subTitleFontMaterial);
}

void LoadingHUDView::TurnLogo() {
    Tweens::RotateBy(loadingLogo_->GetTransform(), -angleOfAnimatedRotation, animationDuration)
        .SetEase(easingRotationFunction)
        .SetLoops(kEndlessLoops);
}

}  // namespace Pelmar::UI
