/*
 * Sets up the vertical list of titles, gem rows and the closing count. Init makes the layout that
 * SetPadding changes, so it has to run first. The data source is set from outside, and
 * ResetVisiblePositions does nothing until there is one.
 */
#include "app/screens/collection/MyGemsCollectionView.hpp"

#include "app/screens/collection/MyGemsCategoryCollectionViewCell.hpp"
#include "app/screens/collection/MyGemsGemCountViewCell.hpp"
#include "app/screens/collection/MyGemsTitleViewCell.hpp"

namespace Pelmar::Vorlin {

MyGemsCollectionView& MyGemsCollectionView::Build() {
    return BuildList<MyGemsCollectionView>(UI::Frame::BottomBand(0));
}

void MyGemsCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    eventDelegate = this;
    collectionViewLayout->mayBeEmpty = true;
    RegisterCellType<MyGemsTitleViewCell>();
    RegisterCellType<MyGemsCategoryCollectionViewCell>();
    RegisterCellType<MyGemsGemCountViewCell>();
}

void MyGemsCollectionView::SetPadding(UI::UICollectionViewFlowLayout::Padding padding) {
    collectionViewLayout->padding = padding;
}

void MyGemsCollectionView::ResetVisiblePositions() {
    if (!dataSource) return;
    const int sections = dataSource->NumberOfSections(*this);
    // The last section holds the count and no row, so 5 sections give rows in sections 0 to 3;
    // with 0 or 1 the loop does not run.
    for (int section = 0; section + 1 < sections; ++section) {
        // Item 0 is the title and item 1 the row; the result is null when that row is not in view.
        auto* row = dynamic_cast<MyGemsCategoryCollectionViewCell*>(VisibleCellAt({section, 1}));
        if (row) row->FocusOnItemAt(UI::IndexPath::Zero(), 0);
    }
}

}  // namespace Pelmar::Vorlin
