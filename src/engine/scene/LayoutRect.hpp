#pragma once

#include <array>
#include <cstddef>
#include <new>

#include "engine/scene/Transform.hpp"

namespace Pelmar::Engine {

/// The transform of an interface object: a rectangle held to its parent's by two anchors, which are fractions of the
/// parent's size. Its size is the span between the anchors plus the size delta, and its pivot is its local origin.
/// Every write takes effect at once, in the descendants too. A new one is 100 by 100 and centred.
class LayoutRect final : public Transform {
public:
    // From the heap, not from the plain transforms' pool.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory) noexcept { ::operator delete(memory); }

    /// Changing an anchor or the pivot keeps the anchored position and the size delta.
    Vec2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// From the anchor point to the pivot.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    void SetLocalPosition(Vec2 position) override;
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.f - pivot_); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// The actual size. Setting it keeps the anchors and the pivot's place.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    float Width() const { return size_.x; }
    void SetWidth(float width);
    float Height() const { return size_.y; }
    void SetHeight(float height);

    /// Puts both anchors and the pivot on `point`, as the layout operations expect.
    void Pin(Vec2 point, Vec2 anchoredPosition, Vec2 size);
    /// Follows the parent's four edges at the given distances.
    void Stretch(const Insets& margins = {});

    /// The rectangle in its own space.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const { return LocalToWorld().MapBounds(LocalRect()); }

    /// None for a root, or under a plain transform; the anchors then span nothing.
    LayoutRect* ParentRect() const { return Parent() ? Parent()->AsLayoutRect() : nullptr; }
    LayoutRect* AsLayoutRect() override { return this; }

private:
    void OnReparented(Keep keep) override;

    Rect ParentArea() const;
    Vec2 AnchorSpan() const { return ParentArea().Size() * (anchorMax_ - anchorMin_); }
    Vec2 AnchorPoint() const;
    /// Derives the position and the size from the fields.
    void Apply(bool pivotMoved = false);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 size_{100, 100};
};

}  // namespace Pelmar::Engine
