/*
 * Turns the data source's sections and items into a list of placed rectangles and a content size.
 * `PrepareLayout` reads the view's size, the paddings and the spacings as they are when it runs,
 * and the lookups answer from its stored list without asking the source again. It visits sections
 * and items in ascending order, which keeps the list sorted for the binary search by index path.
 */
#include "ui/collection/UICollectionViewFlowLayout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Log.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "ui/collection/UICollectionView.hpp"

namespace Pelmar::UI {

void UICollectionViewFlowLayout::SetScrollDirection(ScrollDirection direction) {
    scrollDirection_ = direction;
    collectionView_.ScrollRect().horizontal = direction == ScrollDirection::Horizontal;
    collectionView_.ScrollRect().vertical = direction == ScrollDirection::Vertical;
}

void UICollectionViewFlowLayout::PrepareLayout() {
    // Items that were sized to share a line exactly must not wrap over a rounding error.
    constexpr float kFitTolerancePoints = 0.001f;
    const int main = MainAxis();
    const int cross = 1 - main;
    const Vec2 viewSize = collectionView_.GetLayoutRect().Size();
    const float room = viewSize[cross] - TotalPadding()[cross] + kFitTolerancePoints;

    attributesList_.clear();
    Vec2 cursor{0, 0};
    float lineExtent = 0;
    // Without a data source the loops do not run, and the list stays empty.
    IUICollectionViewDataSource* source = collectionView_.dataSource.Get();
    for (int section = 0; source && section < source->NumberOfSections(collectionView_); ++section) {
        for (int item = 0; item < source->NumberOfItemsInSection(collectionView_, section); ++item) {
            const Vec2 size = source->ItemSizeFor(collectionView_, {section, item});
            // The gap behind the last item does not count: with room for 320 and a spacing of 10,
            // two items of 155 share a line, as 165 + 155 is 320.
            if (cursor[cross] + size[cross] > room) {
                cursor[cross] = 0;
                cursor[main] += lineExtent + lineSpacing;
                lineExtent = 0;
            }
            lineExtent = std::max(lineExtent, size[main]);
            const Vec2 corner = cursor + LeadingPadding();
            // The cursor grows downwards but anchored positions grow upwards, hence the negated y.
            attributesList_.emplace_back(IndexPath{section, item}, Vec2{corner.x, -corner.y}, size);
            cursor[cross] += size[cross] + interitemSpacing;
        }
    }

    collectionViewContentSize_ = viewSize;
    // The cursor stands at the start of the last line, so that line's extent is still to be added.
    collectionViewContentSize_[main] = cursor[main] + lineExtent + TotalPadding()[main];
    if (attributesList_.empty() && !mayBeEmpty) {
        Log::Warning(
            "Programming warning: collectionview is created with 0 section and 0 item, this may be not intended!"
            "(maybe calling the UI framework in the wrong order?)");
    }
}

FlowLayoutAttribute UICollectionViewFlowLayout::LayoutAttributesForItemAtIndexPath(IndexPath indexPath) const {
    // The search stops at the first path that is not below the wanted one, which may be a later
    // item, so equality is checked too.
    const auto found = std::ranges::lower_bound(attributesList_, indexPath, {}, &FlowLayoutAttribute::indexPath);
    return found != attributesList_.end() && found->indexPath == indexPath ? *found : FlowLayoutAttribute{};
}

std::optional<FlowLayoutAttribute> UICollectionViewFlowLayout::LayoutAttributeMostCenteredInRect(
    const Rect& rect) const {
    return LayoutAttributeToSnap(rect.Center()[MainAxis()], 0.5f);
}

std::optional<FlowLayoutAttribute> UICollectionViewFlowLayout::LayoutAttributeToSnap(float targetPosition,
                                                                                     float targetRatioOnCell) const {
    if (attributesList_.empty()) return std::nullopt;
    // For a target of 120 and a ratio of 0.5, items at 0 to 100 and 100 to 200 have their points
    // at 50 and 150, and the second wins by 30 to 70.
    return *std::ranges::min_element(attributesList_, {}, [&](const FlowLayoutAttribute& attribute) {
        return std::abs((attribute.rect.Min() + attribute.size * targetRatioOnCell)[MainAxis()] - targetPosition);
    });
}

}  // namespace Pelmar::UI
