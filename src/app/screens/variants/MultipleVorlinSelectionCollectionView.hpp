#pragma once

#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::Vorlin {

/// The carousel of the variants popup.
class MultipleVorlinSelectionCollectionView final : public UI::UICollectionView {
public:
    static MultipleVorlinSelectionCollectionView& Build();

    void Init() override;
    /// The gaps between the cards and at both ends follow their width.
    void SetItemSize(Vec2 size);
    /// Of so many cards, with all the gaps.
    float ContentWidth(int cardCount) const;

private:
    Vec2 itemSize_{400, 400};
    float spacingRatio_ = 0.05f;
    float paddingRatio_ = 0.05f;
};

}  // namespace Pelmar::Vorlin
