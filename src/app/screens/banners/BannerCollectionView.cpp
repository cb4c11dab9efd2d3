/*
 * Sets up a horizontal list that snaps page by page and turns each piece of banner data into a
 * filled cell. The banner's type picks the cell class, and from there on the cell is handled
 * through the Banner base alone.
 */
#include "app/screens/banners/BannerCollectionView.hpp"

#include "app/screens/banners/BannerBirthStoneViewCell.hpp"
#include "app/screens/banners/BannerCategoryViewCell.hpp"
#include "app/screens/banners/BannerKalderViewCell.hpp"
#include "app/screens/banners/BannerNewViewCell.hpp"

namespace Pelmar::Vorlin {

BannerCollectionView& BannerCollectionView::Build() {
    // Nested, so that a vertical drag on a banner moves the library's list.
    return BuildList<BannerCollectionView>(UI::Frame::TopBand(0), Nesting::InsideAnotherList);
}

void BannerCollectionView::Init() {
    UICollectionView::Init();
    // The layout has to exist before its scroll direction can be set.
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Horizontal);
    SetSnapMode(Mode::Paging);
    // Every class that DequeueBanner asks for is registered here, so a new one has to be added in
    // both places.
    RegisterCellType<BannerNewViewCell>();
    RegisterCellType<BannerBirthStoneViewCell>();
    RegisterCellType<BannerCategoryViewCell>();
    RegisterCellType<BannerKalderViewCell>();
}

Banner& BannerCollectionView::BannerCellAt(UI::IndexPath indexPath, const BannerData& data) {
    Banner& cell = DequeueBanner(indexPath, data);
    // A dequeued cell may have shown another banner before, so it gets the chance to clear that
    // first.
    cell.TryCleanData();
    cell.SetBannerData(data);
    return cell;
}

Banner& BannerCollectionView::DequeueBanner(UI::IndexPath indexPath, const BannerData& data) {
    switch (data.BannerType) {
        case BannerType::NEW:
            return DequeueCell<BannerNewViewCell>(indexPath);
        case BannerType::BIRTHSTONE:
            return DequeueCell<BannerBirthStoneViewCell>(indexPath);
        case BannerType::KALDER:
            return DequeueCell<BannerKalderViewCell>(indexPath);
        // Leaves the switch for the return below, which also catches a value outside the enum.
        // Without a default label, compilers can warn about a type that has no case.
        case BannerType::CATEGORY:
            break;
    }
    return DequeueCell<BannerCategoryViewCell>(indexPath);
}

}  // namespace Pelmar::Vorlin
