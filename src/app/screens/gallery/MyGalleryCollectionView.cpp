/*
 * Builds the gallery's picture grid along with a hint, a frame picture above a line of text, that
 * can stand in its centre when there is nothing to show. The caller decides when that is, through
 * SetEmptyHint().
 */
#include "app/screens/gallery/MyGalleryCollectionView.hpp"

#include "app/data/fonts/TextExtensions.hpp"
#include "app/screens/gallery/MyGalleryCollectionViewCell.hpp"
#include "ui/theme/Make.hpp"

namespace Pelmar::Vorlin {

MyGalleryCollectionView& MyGalleryCollectionView::Build() {
    using namespace UI;
    auto& grid = BuildList<MyGalleryCollectionView>(Placement());
    grid.emptyHint_ = &Make::Group(grid, "EmptyHint", Frame::At(Anchor::kCenter, {260, 240}, {0, 30}));
    Make::Picture(grid.emptyHint_, "gallery/empty_frame", Frame::At(Anchor::kTop, {170, 170}));
    grid.emptyText_ =
        &Make::Text(grid.emptyHint_, "Text", Frame::BottomBand(56), Theme::kBody.Colored(Theme::kMutedInk));
    return grid;
}

void MyGalleryCollectionView::Init() {
    PictureGridView::Init();
    RegisterCellType<MyGalleryCollectionViewCell>();
}

// The text is set even when the hint is being hidden, so textKey has to be given in both cases.
void MyGalleryCollectionView::SetEmptyHint(bool isEmpty, std::string_view textKey) {
    emptyHint_->Owner().SetActive(isEmpty);
    SetLocalizedContent(*emptyText_, textKey, FontStyle::LinealRegularSimple);
}

}  // namespace Pelmar::Vorlin
