#include "app/screens/calendar/DateGridCollectionView.hpp"

#include "app/screens/cells/VorlinViewCell.hpp"

namespace Pelmar::Vorlin {

DateGridCollectionView& DateGridCollectionView::Build() {
    constexpr float kSideMargin = 9;
    return BuildList<DateGridCollectionView>(UI::Frame::BottomBand(0, 0, kSideMargin));
}

void DateGridCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    SetBackgroundActive(true);
    RegisterCellType<VorlinViewCell>();
}

}  // namespace Pelmar::Vorlin
