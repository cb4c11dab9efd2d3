/*
 * Sets up a horizontal list, nested inside another list, that snaps to the centre and shows
 * special gem cards.
 */
#include "app/screens/specialgems/MyGemsSpecialGemCollectionView.hpp"

#include "app/screens/specialgems/MyGemsSpecialGemCollectionViewCell.hpp"
#include "engine/interface/canvas/RectMask.hpp"

namespace Pelmar::Vorlin {

MyGemsSpecialGemCollectionView& MyGemsSpecialGemCollectionView::Build() {
    return BuildList<MyGemsSpecialGemCollectionView>(UI::Frame::TopBand(150), Nesting::InsideAnotherList);
}

void MyGemsSpecialGemCollectionView::Init() {
    UICollectionView::Init();
    // The new layout replaces whatever was set before, so it must come ahead of the settings
    // below.
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Horizontal);
    eventDelegate = this;
    collectionViewLayout->mayBeEmpty = true;
    Mask().SetEnabled(false);
    SetSnapMode(Mode::SnappingCenter);
    RegisterCellType<MyGemsSpecialGemCollectionViewCell>();
}

// Call it after Init: padding given earlier would go to a layout that Init then discards. The same
// holds for the line spacing.
void MyGemsSpecialGemCollectionView::SetPadding(UI::UICollectionViewFlowLayout::Padding padding) {
    collectionViewLayout->padding = padding;
}

void MyGemsSpecialGemCollectionView::SetLineSpacing(float spacing) {
    collectionViewLayout->lineSpacing = spacing;
}

}  // namespace Pelmar::Vorlin
