#include "app/screens/gallery/MyGalleryTitleView.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

MyGalleryTitleView& MyGalleryTitleView::Build() {
    using namespace UI;
    auto& view = BuildRoot<MyGalleryTitleView>(Frame::TopBand(0));
    view.title_ = &Make::Text(view, "Title", Frame::At(Anchor::kCenter, {300, 56}), Theme::kTitle.Sized(42));
    view.title_->SetWordWrap(false);
    return view;
}

void MyGalleryTitleView::Init() {
    UIView::Init();
    SetLayout();
}

void MyGalleryTitleView::SetLayout() {
    SetLocalizedContent(*title_, "my.gallery", FontStyle::ScriptLargeOutline);
}

}  // namespace Pelmar::Vorlin
