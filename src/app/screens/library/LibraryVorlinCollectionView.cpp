#include "app/screens/library/LibraryVorlinCollectionView.hpp"

#include <utility>

#include "app/screens/cells/PictureCard.hpp"
#include "app/screens/cells/VorlinViewCell.hpp"
#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

// Neither divides the screen's width: a picture that the edge cuts shows that the strip scrolls.
constexpr float kTabletPictureSide = 224;
constexpr float kPhonePictureSide = 168;
/// A cell that is scrolled past within this time never starts a download.
constexpr float kPreviewDelaySeconds = 0.15f;
/// How far the cards' shadows reach beyond the strip.
constexpr float kShadowRoom = 6;

}  // namespace

LibraryVorlinCollectionView& LibraryVorlinCollectionView::Build() {
    auto& strip =
        BuildList<LibraryVorlinCollectionView>(UI::Frame::At(UI::Anchor::kTopLeft), Nesting::InsideAnotherList);
    strip.itemSize_ = Vec2{PictureSide()};
    return strip;
}

float LibraryVorlinCollectionView::PictureSide() {
    return DeviceUtility::IsTablet() ? kTabletPictureSide : kPhonePictureSide;
}

void LibraryVorlinCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Horizontal);
    constexpr int kEndPadding = static_cast<int>(UI::Theme::kMargin - PictureCard::kMargin);
    collectionViewLayout->padding = {.left = kEndPadding, .right = kEndPadding};
    Mask().SetPadding({.bottom = -kShadowRoom});
    dataSource = this;
    RegisterCellType<VorlinViewCell>();
}

void LibraryVorlinCollectionView::SetDrawings(std::vector<std::string> drawings) {
    drawings_ = std::move(drawings);
    Reload();
}

Engine::RawImage& LibraryVorlinCollectionView::GetImage(UI::IndexPath indexPath) const {
    return static_cast<VorlinViewCell*>(VisibleCellAt(indexPath))->Image();
}

UI::UICollectionViewCell& LibraryVorlinCollectionView::CellForItemAt(UICollectionView& /*collection*/,
                                                                     UI::IndexPath indexPath) {
    auto& cell = DequeueCell<VorlinViewCell>(indexPath);
    cell.DisplayVorlin(GetDrawing(indexPath), kPreviewDelaySeconds);
    return cell;
}

}  // namespace Pelmar::Vorlin
