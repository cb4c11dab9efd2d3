#include "app/screens/grid/CategoryGridView.hpp"

#include <utility>

#include "app/data/categories/VorlinCategory.hpp"
#include "app/data/config/Facade.hpp"
#include "app/data/feedback/AudioManagerExtensions.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/cells/PictureCard.hpp"
#include "ui/buttons/BetterButton.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

CategoryGridView& CategoryGridView::Build() {
    using namespace UI;
    constexpr float kCounterWidth = 72;
    constexpr float kTitleMargin = kCounterWidth + Theme::kMargin + 4;
    constexpr float kCounterFontSize = 24;
    constexpr Vec2 kFlourishSize{168, 14};

    auto& view = BuildRoot<CategoryGridView>(Frame::TopBand(0));
    // The sheet's upper corners lie off the screen.
    Make::Card(view, "Sheet", Frame::Fill({.top = -2 * Theme::kPopupRadius}), Theme::kCard, Theme::kPopupRadius);

    auto& band = *(view.headerBackground_ = &Make::Group(view, "Header", Frame::TopBand(0)));
    view.backBtn_ = &Make::Embed(band, Frame::At(Anchor::kLeft, Vec2{Theme::kRoundButtonSize}, {Theme::kMargin, 0}),
                                 BetterButton::BuildRound("icons/back"));
    view.backIcon_ = view.backBtn_->Owner().FindAllInChildren<Engine::Image>().back();
    view.label_ =
        &Make::Text(band, "Title", Frame::Fill({.left = kTitleMargin, .right = kTitleMargin}), Theme::kTitle.Sized(42));
    view.label_->SetWordWrap(false);
    view.counter_ = &Make::Text(band, "Counter", Frame::At(Anchor::kRight, {kCounterWidth, 40}, {-Theme::kMargin, 0}),
                                Theme::kTitle.Sized(kCounterFontSize), Engine::TextAlignment::Right);
    view.counter_->SetWordWrap(false);

    view.bottomSeparatorBackground_ = &Make::Group(view, "Separator", Frame::TopBand(0));
    view.flourish_ = &Make::Picture(view.bottomSeparatorBackground_, "grid/flourish",
                                    Frame::At(Anchor::kTop, kFlourishSize, {0, 4}));
    return view;
}

void CategoryGridView::Init() {
    UIView::Init();
    backBtn_->OnClick.Subscribe(*this, [this] {
        AudioManagerExtensions::Play(AudioEventID::TickOn);
        OnBack.Raise();
    });
}

void CategoryGridView::SetLayout() {
    const auto& config = Facade::MainConfig();
    Extensions::SetTopMargin(headerBackground_, config.GetMargins(typeid(*this)).top);
    Extensions::SetHeight(headerBackground_, config.CategoryGridHeaderHeight);
    Extensions::SetUnder(bottomSeparatorBackground_, headerBackground_, 0);
    Extensions::SetHeight(bottomSeparatorBackground_, config.CategoryGridHeaderSeparatorHeight);
    Extensions::ExpandHeightUnderChild(this, headerBackground_, config.CategoryGridHeaderSeparatorHeight);
    SetLocalizedContent(*label_, FontStyle::ScriptLargeOutline);
    SetLocalizedContent(*counter_, FontStyle::ScriptLargeOutline);
}

void CategoryGridView::SetHeaderData(const VorlinCategory& category, int completed, int total) {
    SetHeaderData(category.GetLabel());
    counter_->SetText(PictureCard::CounterText(completed, total));
    category.IsActiveBanner() ? SetColor(category.GetColor()) : counter_->Owner().SetActive(true);
}

void CategoryGridView::SetHeaderData(std::string title) {
    SetColor(Facade::MainConfig().mainTextColor);
    label_->SetText(std::move(title));
    counter_->Owner().SetActive(false);
}

void CategoryGridView::SetColor(Color color) {
    constexpr float kFlourishAlpha = 0.55f;
    label_->SetColor(color);
    counter_->SetColor(color);
    backIcon_->SetColor(color);
    flourish_->SetColor(color.WithAlpha(kFlourishAlpha));
}

}  // namespace Pelmar::Vorlin
