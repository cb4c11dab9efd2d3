/*
 * Builds the title band and colours it from the configuration, so that the paper behind the text
 * and the fade below it share one colour.
 */
#include "app/screens/collection/MyGemsTitleView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

MyGemsTitleView& MyGemsTitleView::Build() {
    using namespace UI;
    constexpr float kFadeHeight = 18;
    // No height yet: the controller's SetLayout makes it the top safe area plus the title's
    // height.
    auto& view = BuildRoot<MyGemsTitleView>(Frame::TopBand(0));
    // The list and the carousel pass under the title.
    view.paper_ = &Make::Block(view, "Paper", Frame::Fill(), Theme::kPaper);
    // Hangs from the bottom edge of the band, outside it, and stretches over the whole width.
    view.fade_ =
        &Make::Picture(view, "collection/fade",
                       Frame{Anchor::kBottomLeft, Anchor::kBottomRight, Anchor::kTop, {0, 0}, {0, kFadeHeight}});
    view.fade_->SetPreserveAspect(false);
    view.title_ = &Make::Text(view, "Title", Frame::BottomBand(0), Theme::kTitle.Sized(42));
    view.title_->SetWordWrap(false);
    return view;
}

void MyGemsTitleView::Init() {
    UIView::Init();
    const Color paper = Facade::MainConfig().vorlinBackgroundColor;
    paper_->SetColor(paper);
    fade_->SetColor(paper);
    SetLayout();
}

void MyGemsTitleView::SetLayout() {
    // The title keeps to the bottom of the band, which leaves the safe area above it free.
    Extensions::SetBottomMargin(title_, 0);
    Extensions::SetHeight(title_, Facade::MainConfig().titleContainerHeight);
    SetLocalizedContent(*title_, "my.gems", FontStyle::ScriptLargeOutline);
}

}  // namespace Pelmar::Vorlin
