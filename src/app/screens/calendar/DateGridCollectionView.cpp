/*
 * Sets up the calendar's scrolling grid: Build fixes the frame and its side margins, and Init adds
 * a vertical flow layout, the mask's padding and the cell type.
 */
#include "app/screens/calendar/DateGridCollectionView.hpp"

#include "app/screens/cells/PictureCard.hpp"
#include "app/screens/cells/VorlinViewCell.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {

DateGridCollectionView& DateGridCollectionView::Build() {
    // Cards keep kMargin free inside their cells, so it is taken off here and the outer cards
    // still stand at the theme's margin.
    constexpr float kSideMargin = UI::Theme::kMargin - PictureCard::kMargin;
    return BuildList<DateGridCollectionView>(UI::Frame::BottomBand(0, 0, kSideMargin));
}

void DateGridCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    constexpr int kEndPadding = static_cast<int>(PictureCard::kMargin);
    collectionViewLayout->padding = {.top = kEndPadding, .bottom = kEndPadding};
    // The cells slide on under the header's round corners.
    Mask().SetPadding({.top = -UI::Theme::kPopupRadius});
    SetBackgroundActive(true);
    RegisterCellType<VorlinViewCell>();
}

}  // namespace Pelmar::Vorlin
