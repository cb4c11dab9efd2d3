/*
 * Builds the loading screen once and sizes it from the view's current size and the configuration.
 * `Build` keeps pointers to the parts that `SetLayout` places and `OnUpdate` turns, so it has to
 * come first. `SetLayout` can be run again whenever the size changes.
 */
#include "app/data/startup/LoadingView.hpp"

#include <algorithm>

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "engine/runtime/Time.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {
namespace {

// A full turn takes 360 / 7, or about 51 seconds.
constexpr float kRosetteDegreesPerSecond = -7;
/// Shares of the view's height.
constexpr float kLoadingTitleMargin = 0.04f;
constexpr float kLoadingSubtitleMargin = 0.05f;

}  // namespace

LoadingView& LoadingView::Build() {
    namespace Make = UI::Make;
    namespace Theme = UI::Theme;
    using UI::Frame;

    auto& view = BuildRoot<LoadingView>();
    auto& title = Make::Text(view, "Title", Frame::TopBand(160, 0, 2 * Theme::kMargin), Theme::kTitle.Sized(150));
    title.SetText("Vorlin");
    TextExtensions::SetLocalizedContent(title, FontStyle::ScriptLargeOutline);
    view.vorlinTitle_ = &title.GetLayoutRect();

    const Frame middle = Frame::At(UI::Anchor::kCenter);
    view.shadowRect_ = &Make::Picture(view, "loading/rosette_shadow", middle, Theme::kShadow).GetLayoutRect();
    view.gemsRect_ = &Make::Picture(view, "loading/rosette", middle).GetLayoutRect();

    view.drawingsText_ = &Make::Text(view, "Subtitle", Frame::BottomBand(90, 0, 2 * Theme::kMargin), Theme::kTitle);
    return view;
}

void LoadingView::SetLayout() {
    const auto& config = Facade::MainConfig();
    const Vec2 size = Extensions::Size(*this);

    Extensions::SetTopMargin(*vorlinTitle_, kLoadingTitleMargin * size.y);
    Extensions::SetHeight(*vorlinTitle_, size.y * config.LoadingTitleHeightRatio());

    // Measured only now, because it depends on the margin and the height set above.
    const float titleBottom = Extensions::GetDistanceFromTopToObjectBottom(*vorlinTitle_);
    // The rosette is centred, so the title's space is taken off at both ends. With a title bottom
    // of 300, a view of 1000 by 2000 gives min(1000, 1400) = 1000, and one of 2000 by 1000 gives
    // min(2000, 400) = 400, before the ratio is applied.
    const float side = std::min(size.x, size.y - 2 * titleBottom) * config.LoadingIconWidthRatio();
    Extensions::SetSize(*gemsRect_, side, side);
    Extensions::SetSize(*shadowRect_, side, side);
    // The offset grows with the side, so the shadow looks the same at every size.
    shadowRect_->SetAnchoredPosition(config.loadingIconShadowOffsetRatio * side);

    Extensions::SetBottomMargin(*drawingsText_, kLoadingSubtitleMargin * size.y);
    TextExtensions::SetLocalizedContent(*drawingsText_, "loading.subtitle", FontStyle::ScriptLargeOutline);
}

void LoadingView::OnUpdate() {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.1
    // seconds turns it by 0.7 degrees.
    const float angle = gemsRect_->LocalAngle() + kRosetteDegreesPerSecond * Engine::Time::Delta();
    gemsRect_->SetLocalAngle(angle);
    // Only the angle is copied. The position stays, so the shadow keeps falling in the same
    // direction while both turn.
    shadowRect_->SetLocalAngle(angle);
}

}  // namespace Pelmar::Vorlin
