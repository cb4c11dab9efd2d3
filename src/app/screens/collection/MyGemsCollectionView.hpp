#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The collection's vertical list: for each shape a title and a row of gems, then the count of all gems.
class MyGemsCollectionView final : public UI::UICollectionView, public UI::IUICollectionViewDelegate {
public:
    static MyGemsCollectionView& Build();

    void Init() override;
    void SetPadding(UI::UICollectionViewFlowLayout::Padding padding);
    /// Every row in view goes back to its first gem at once.
    void ResetVisiblePositions();

    void DidSelectItemAt(UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override {}
    void DidScrollOverItemAt(UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override {}
    void DidEndSnapAt(UICollectionView& /*collection*/, UI::IndexPath /*snapIndexPath*/) override {}
};

}  // namespace Pelmar::Vorlin
