#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The library's vertical list: a title and a strip of pictures for each row, and the total at the end.
class LibraryCollectionView final : public UI::UICollectionView {
public:
    static LibraryCollectionView& Build();

    void Init() override;
    /// Makes every item as wide as the list.
    void ComputeItemSizes();
    void SetPadding(UI::UICollectionViewFlowLayout::Padding padding) { collectionViewLayout->padding = padding; }

    Vec2 titleItemSize{1200, 60};
    Vec2 categoryItemSize{1200, 250};
    Vec2 totalItemSize{1200, 100};
};

}  // namespace Pelmar::Vorlin
