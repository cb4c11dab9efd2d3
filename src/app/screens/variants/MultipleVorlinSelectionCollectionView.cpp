/*
 * Lays the variant cards out in a horizontal carousel whose gaps and end padding grow with the
 * cards. SetItemSize has to run before ContentWidth, which reads the size and the spacing stored
 * there.
 */
#include "app/screens/variants/MultipleVorlinSelectionCollectionView.hpp"

#include <cmath>

#include "app/screens/selection/SelectionCard.hpp"
#include "app/screens/variants/MultipleVorlinSelectionCollectionViewCell.hpp"
#include "engine/interface/canvas/CanvasGroup.hpp"
#include "engine/interface/canvas/RectMask.hpp"

namespace Pelmar::Vorlin {

MultipleVorlinSelectionCollectionView& MultipleVorlinSelectionCollectionView::Build() {
    auto& list = BuildList<MultipleVorlinSelectionCollectionView>(SelectionCard::Placement());
    list.Owner().AddComponent<Engine::CanvasGroup>();
    return list;
}

void MultipleVorlinSelectionCollectionView::Init() {
    UICollectionView::Init();
    collectionViewLayout = std::make_unique<UI::UICollectionViewFlowLayout>(*this);
    collectionViewLayout->SetScrollDirection(UI::ScrollDirection::Horizontal);
    RegisterCellType<MultipleVorlinSelectionCollectionViewCell>();
    // The cards' shadows reach beyond the carousel, and nothing stands beside it.
    Mask().SetEnabled(false);
}

void MultipleVorlinSelectionCollectionView::SetItemSize(Vec2 size) {
    itemSize_ = size;
    // The padding is whole points, rounded up, while the spacing keeps its fraction: cards 410
    // wide get 21 at each end and gaps of 20.5.
    const int inset = static_cast<int>(std::ceil(paddingRatio_ * size.x));
    collectionViewLayout->lineSpacing = spacingRatio_ * size.x;
    collectionViewLayout->padding = {.left = inset, .right = inset};
}

float MultipleVorlinSelectionCollectionView::ContentWidth(int cardCount) const {
    const float gap = collectionViewLayout->lineSpacing;
    // Each card is counted with a gap and the last gap is taken off again: three cards 400 wide
    // give 40 + 3 * 420 - 20 = 1280.
    return collectionViewLayout->TotalPadding().x + static_cast<float>(cardCount) * (itemSize_.x + gap) - gap;
}

}  // namespace Pelmar::Vorlin
