#pragma once

#include <optional>
#include <vector>

#include "ui/collection/FlowLayoutAttribute.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"

namespace Pelmar::UI {

class UICollectionView;

/// Its value is the index of the main axis, the one along which the content moves.
enum class ScrollDirection { Horizontal, Vertical };

/// Places the items of a collection view one after the other, in lines across the scroll axis. Sections do not start
/// new lines. A changed setting shows at the next reload.
class UICollectionViewFlowLayout {
public:
    /// Whole points between the content's edges and the items.
    struct Padding {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };

    explicit UICollectionViewFlowLayout(UICollectionView& collectionView) : collectionView_(collectionView) {}

    Padding padding;
    float lineSpacing = 0;
    /// Between two items of one line.
    float interitemSpacing = 0;
    PelmarScrollRect::MovementType movementType = PelmarScrollRect::MovementType::Elastic;
    /// Otherwise a layout without items is taken for a mistake, and warns.
    bool mayBeEmpty = false;

    ScrollDirection GetScrollDirection() const { return scrollDirection_; }
    /// Also confines the view's scroll rect to that axis.
    void SetScrollDirection(ScrollDirection direction);
    int MainAxis() const { return static_cast<int>(scrollDirection_); }
    /// The left and top paddings, and the sums of the opposite ones.
    Vec2 LeadingPadding() const { return Vec2(padding.left, padding.top); }
    Vec2 TotalPadding() const { return Vec2(padding.left + padding.right, padding.top + padding.bottom); }

    /// Asks the data source for every item, and places them all.
    void PrepareLayout();

    /// In the order of their index paths.
    const std::vector<FlowLayoutAttribute>& LayoutAttributes() const { return attributesList_; }
    Vec2 CollectionViewContentSize() const { return collectionViewContentSize_; }
    /// All zero when there is no such item.
    FlowLayoutAttribute LayoutAttributesForItemAtIndexPath(IndexPath indexPath) const;
    static bool IsAttributeInRect(const FlowLayoutAttribute& attribute, const Rect& rect) {
        return attribute.rect.Overlaps(rect);
    }

    // Both measure along the main axis, prefer the earlier of two equally near items, and give none without items.
    std::optional<FlowLayoutAttribute> LayoutAttributeMostCenteredInRect(const Rect& rect) const;
    /// The item whose point at `targetRatioOnCell` of its length is nearest `targetPosition`.
    std::optional<FlowLayoutAttribute> LayoutAttributeToSnap(float targetPosition, float targetRatioOnCell) const;

private:
    UICollectionView& collectionView_;
    ScrollDirection scrollDirection_ = ScrollDirection::Vertical;
    std::vector<FlowLayoutAttribute> attributesList_;
    Vec2 collectionViewContentSize_{0, 0};
};

}  // namespace Pelmar::UI
