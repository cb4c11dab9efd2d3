#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The carousel of the special gems' cards, at the top of the collection. A released swipe settles with a card in the
/// middle; the cards are not clipped, so their shadows show.
class MyGemsSpecialGemCollectionView final : public UI::UICollectionView, public UI::IUICollectionViewDelegate {
public:
    static MyGemsSpecialGemCollectionView& Build();

    void Init() override;
    void SetPadding(UI::UICollectionViewFlowLayout::Padding padding);
    void SetLineSpacing(float spacing);

    // The collection screen is the carousel's delegate; these are what it does without one.
    void DidSelectItemAt(UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override {}
    void DidScrollOverItemAt(UICollectionView& /*collection*/, UI::IndexPath /*indexPath*/) override {}
    void DidEndSnapAt(UICollectionView& /*collection*/, UI::IndexPath /*snapIndexPath*/) override {}
};

}  // namespace Pelmar::Vorlin
