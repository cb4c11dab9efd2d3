/*
 * Sets up the library's vertical list and the sizes of its three kinds of item. The heights are
 * known from the start, while the widths wait for ComputeItemSizes, which has to follow the
 * placing of the list and come before its reload.
 */
#include "app/screens/library/LibraryCollectionView.hpp"

#include "app/screens/library/LibraryCollectionCategoryViewCell.hpp"
#include "app/screens/library/LibraryCollectionTitleViewCell.hpp"
#include "app/screens/library/LibraryCollectionTotalViewCell.hpp"
#include "app/screens/library/LibraryVorlinCollectionView.hpp"

namespace Pelmar::Vorlin {

LibraryCollectionView& LibraryCollectionView::Build() {
    auto& list = BuildList<LibraryCollectionView>();
    // Replaces the default of 250, so that a strip is exactly as tall as its pictures.
    list.categoryItemSize.y = LibraryVorlinCollectionView::PictureSide();
    return list;
}

void LibraryCollectionView::Init() {
    UICollectionView::Init();
    // SetPadding writes to this layout, so it can't be called before Init.
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    RegisterCellType<LibraryCollectionTitleViewCell>();
    RegisterCellType<LibraryCollectionCategoryViewCell>();
    RegisterCellType<LibraryCollectionTotalViewCell>();
}

void LibraryCollectionView::ComputeItemSizes() {
    titleItemSize.x = categoryItemSize.x = totalItemSize.x = GetLayoutRect().Width();
}

}  // namespace Pelmar::Vorlin
