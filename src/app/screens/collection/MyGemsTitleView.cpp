#include "app/screens/collection/MyGemsTitleView.hpp"

#include "app/data/config/Facade.hpp"
#include "app/data/fonts/TextExtensions.hpp"
#include "ui/layout/LayoutExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

MyGemsTitleView& MyGemsTitleView::Build() {
    using namespace UI;
    auto& view = BuildRoot<MyGemsTitleView>(Frame::TopBand(0));
    view.title_ = &Make::Text(view, "Title", Frame::BottomBand(0), Theme::kTitle.Sized(42));
    view.title_->SetWordWrap(false);
    return view;
}

void MyGemsTitleView::Init() {
    UIView::Init();
    SetLayout();
}

void MyGemsTitleView::SetLayout() {
    Extensions::SetBottomMargin(title_, 0);
    Extensions::SetHeight(title_, Facade::MainConfig().titleContainerHeight);
    SetLocalizedContent(*title_, "my.gems", FontStyle::ScriptLargeOutline);
}

}  // namespace Pelmar::Vorlin
