/*
 * Shows one shape's gems as a row that scrolls sideways inside another list. Being its own data
 * source, it answers the list's questions from gemItemDatas_, which SetGemItemDatas replaces as a
 * whole.
 */
#include "app/screens/collection/MyGemsGemCollectionView.hpp"

#include <utility>

#include "app/screens/cells/PictureCard.hpp"
#include "app/screens/collection/MyGemsPelmCollectionViewCell.hpp"
#include "engine/interface/canvas/RectMask.hpp"
#include "ui/theme/Theme.hpp"

namespace Pelmar::Vorlin {
namespace {

/// How far the cards' shadows reach beyond the row.
constexpr float kShadowRoom = 6;

}  // namespace

MyGemsGemCollectionView& MyGemsGemCollectionView::Build() {
    return BuildList<MyGemsGemCollectionView>(UI::Frame::At(UI::Anchor::kTopLeft), Nesting::InsideAnotherList);
}

void MyGemsGemCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Horizontal);
    // Each card already sits PictureCard::kMargin inside its cell, so the padding makes up only
    // the difference: a theme margin of 20 would leave 13.
    constexpr int kEndPadding = static_cast<int>(UI::Theme::kMargin - PictureCard::kMargin);
    collectionViewLayout->padding = {.left = kEndPadding, .right = kEndPadding};
    // Negative padding widens the mask by 6 above and below, so that it does not cut the shadows
    // off.
    Mask().SetPadding({.bottom = -kShadowRoom, .top = -kShadowRoom});
    dataSource = this;
    RegisterCellType<MyGemsPelmCollectionViewCell>();
}

void MyGemsGemCollectionView::SetGemItemDatas(std::vector<GemItemData> gemItemDatas) {
    // Stored before Reload, so that the list is rebuilt from the new items.
    gemItemDatas_ = std::move(gemItemDatas);
    Reload();
}

UI::UICollectionViewCell& MyGemsGemCollectionView::CellForItemAt(UICollectionView& /*collection*/,
                                                                 UI::IndexPath indexPath) {
    auto& cell = DequeueCell<MyGemsPelmCollectionViewCell>(indexPath);
    cell.SetData(GetData(indexPath));
    return cell;
}

}  // namespace Pelmar::Vorlin
