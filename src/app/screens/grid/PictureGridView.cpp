/*
 * Sets up a vertical list whose square cells are cut from the grid's own width. Init makes the
 * layout, whereas ComputeItemSize needs the grid to be placed already, since it reads the width at
 * the time of the call.
 */
#include "app/screens/grid/PictureGridView.hpp"

#include <cmath>

#include "app/screens/cells/PictureCard.hpp"
#include "core/device/DeviceUtility.hpp"

namespace Pelmar::Vorlin {

UI::Frame PictureGridView::Placement() {
    // The cards are then as far from the screen's sides as from each other.
    return UI::Frame::BottomBand(0, 0, PictureCard::kMargin);
}

void PictureGridView::Init() {
    constexpr int kEndPadding = static_cast<int>(PictureCard::kMargin);
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Vertical);
    collectionViewLayout->padding = {.top = kEndPadding, .bottom = kEndPadding};
    collectionViewLayout->mayBeEmpty = true;
}

Vec2 PictureGridView::ComputeItemSize() const {
    const float columns = DeviceUtility::IsTablet() ? 3 : 2;
    // Rounded down so that a row still holds its columns: 375 points over two columns give 187,
    // where 188 would need 376.
    return Vec2{std::floor(GetLayoutRect().Width() / columns)};
}

}  // namespace Pelmar::Vorlin
