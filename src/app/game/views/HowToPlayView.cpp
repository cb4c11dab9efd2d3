/*
 * Shows a single round tips button in the bottom right corner and passes its clicks to a delegate.
 * Build creates the button, and Init places it and subscribes to it.
 */
#include "app/game/views/HowToPlayView.hpp"

#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

constexpr float kTipsButtonMargin = 20;

}  // namespace

HowToPlayView& HowToPlayView::Build() {
    using namespace UI;
    auto& view = BuildRoot<HowToPlayView>();
    view.howToPlayButton_ = &Make::Embed(view, Frame::At(Anchor::kBottomRight, Vec2{Theme::kRoundButtonSize}),
                                         BetterButton::BuildRound("game/tips"));
    return view;
}

void HowToPlayView::Init() {
    UIView::Init();
    SetLayout();
    howToPlayButton_->OnClick.Subscribe(*this, [this] { OnPointerDown(); });
}

void HowToPlayView::SetLayout() {
    UIView::SetLayout();
    Extensions::SetBottomMargin(howToPlayButton_, kTipsButtonMargin);
    Extensions::SetRightMargin(howToPlayButton_, kTipsButtonMargin);
}

void HowToPlayView::OnPointerDown() {
    // The delegate is read at each click, so it may be set after Init; until then clicks do
    // nothing.
    if (basicButtonsDelegate_) basicButtonsDelegate_->TipsButtonPressed();
}

}  // namespace Pelmar::Vorlin
