#pragma once

#include <optional>
#include <vector>

#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {

/// A horizontal wheel: a row of items that loops without end and comes to rest with one at its centre. It is dragged,
/// thrown, turned with the mouse wheel or tapped. Give its object a graphic to take the touches, and a mask.
class SnapList : public Component, public IDragListener, public IPointerClickListener, public IScrollListener {
public:
    /// The items' parent, made on first use.
    LayoutRect& Content();
    const std::vector<LayoutRect*>& Items() const { return items_; }
    /// The item nearest the centre, at first the first; none in an empty list.
    LayoutRect* ClosestItem() const { return items_.empty() ? nullptr : items_[closest_]; }

    /// Appends an item, which then belongs to the list. Two neighbours are the larger of their margins apart.
    void Add(LayoutRect& item, float startMargin, float endMargin);
    /// Places the items round the centre.
    void LoopItems();
    /// Moves all items `index - 1` steps towards the start, at once.
    void SetIndex(int index, float step);

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    /// Runs when the list starts, on `LoopItems` and `SetIndex`, and whenever another item has become the closest. An
    /// override must call it.
    virtual void ArrangeItems();

    /// An override must call these.
    void OnStart() override { ArrangeItems(); }
    void OnAfterUpdate() override;
    void OnDisable() override;

private:
    /// From `offset` to the nearest copy of an item.
    float DistanceTo(std::size_t item, float offset) const;
    std::size_t NearestTo(float offset) const;
    void GlideToItemNear(float offset, float easeSeconds);
    void MoveTo(float offset);
    void PlaceItems();

    LayoutRect* content_ = nullptr;
    std::vector<LayoutRect*> items_;
    /// Distances along the row count from the centre of the first item.
    std::vector<float> centers_;
    float loopLength_ = 0;
    float firstMargin_ = 0;
    float lastMargin_ = 0;
    std::size_t closest_ = 0;

    /// The point of the row that stands at the centre, and where it is heading.
    float offset_ = 0;
    float target_ = 0;
    float easeSeconds_ = 1;

    std::optional<int> draggingPointer_;
    float grabbedPoint_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace Pelmar::Engine
