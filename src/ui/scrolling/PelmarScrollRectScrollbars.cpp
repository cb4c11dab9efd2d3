// The side of PelmarScrollRect that serves its scrollbars.

#include <algorithm>
#include <cmath>

#include "engine/interface/controls/Scrollbar.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"

namespace Pelmar::UI {
namespace {

// Swaps the two axes, 0 for 1 and 1 for 0. A bar on one axis takes its room from the other, so
// this index flip turns up throughout the layout.
constexpr int Across(int axis) {
    return 1 - axis;
}

Vec2 WithAxis(Vec2 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void PelmarScrollRect::SetLayoutHorizontal() {
    // Without an expanding bar the view's size is left as it is, since nothing here has to make
    // room.
    if (!content_ || (!bars_[kX].expand && !bars_[kY].expand)) return;
    Engine::LayoutRect& view = ViewRect();
    // Starts from the full size, so room that was taken for a bar no longer needed is given back.
    view.Stretch();
    Engine::LayoutRebuilder::RebuildNow(*content_);
    MeasureBounds();

    // Making room for one scrollbar can call for the other.
    for (const int axis : {kY, kX, kY}) {
        if (!bars_[axis].expand || !IsScrollingNeeded(axis)) continue;
        // The room is set, not added up, so a second pass over the same axis does no harm. Take a
        // view of 300 by 400, fixed content of 320 by 390 and bars that need 20. The first
        // vertical test fails, the horizontal bar cuts the height to 380, and the last pass then
        // finds 390 too tall and cuts the width to 280.
        view.SetSizeDelta(WithAxis(view.SizeDelta(), Across(axis), -RoomForScrollbar(axis)));
        // Content may be laid out to the view's new width, so it is rebuilt and measured before
        // the next axis is tested.
        Engine::LayoutRebuilder::RebuildNow(*content_);
        MeasureBounds();
    }
}

void PelmarScrollRect::SetLayoutVertical() {
    for (const int axis : {kX, kY}) {
        // The other bar's `expand` decides here, because that bar is the one whose room this one
        // has to leave free at the corner.
        if (!bars_[axis].scrollbar || !bars_[Across(axis)].expand) continue;
        Engine::LayoutRect& bar = bars_[axis].scrollbar->GetLayoutRect();
        const float corner = IsScrollingNeeded(Across(axis)) ? RoomForScrollbar(Across(axis)) : 0;
        // Anchors at 0 and 1 stretch the bar along its own axis, so its size delta is what it
        // lacks of the parent's length: -20 beside a bar that needs 20, or 0 when the other is not
        // needed. The values across the axis are kept.
        bar.SetAnchors(WithAxis(bar.AnchorMin(), axis, 0), WithAxis(bar.AnchorMax(), axis, 1));
        bar.SetAnchoredPosition(WithAxis(bar.AnchoredPosition(), axis, 0));
        bar.SetSizeDelta(WithAxis(bar.SizeDelta(), axis, -corner));
    }
    MeasureBounds();
}

void PelmarScrollRect::SetScrollbar(int axis, Engine::Scrollbar* scrollbar) {
    // The old bar must be let go before the handle is overwritten, or it would go on scrolling
    // this view. Setting the same bar again also leaves a single subscription.
    if (bars_[axis].scrollbar) bars_[axis].scrollbar->OnValueChanged.Unsubscribe(*this);
    bars_[axis].scrollbar = scrollbar;
    if (scrollbar) {
        scrollbar->OnValueChanged.Subscribe(*this, [this, axis](float value) {
            if (IsRunning()) SetNormalizedPosition(value, axis);
        });
    }
    // `expand` and `thickness` are worked out from the bar, so both have to be cached anew.
    SetDirtyCaching();
}

void PelmarScrollRect::SetScrollbarVisibility(int axis, ScrollbarVisibility visibility) {
    bars_[axis].visibility = visibility;
    SetDirtyCaching();
}

void PelmarScrollRect::SetScrollbarSpacing(int axis, float spacing) {
    bars_[axis].spacing = spacing;
    // `RoomForScrollbar` reads the spacing directly and no cached value depends on it, so a plain
    // layout pass is enough.
    SetDirty();
}

bool PelmarScrollRect::IsScrollingNeeded(int axis) const {
    constexpr float kTolerancePoints = 0.01f;
    // The tolerance keeps rounding from calling up a bar: in a view of 400, content of 400.005
    // fits and 400.02 scrolls.
    return contentBounds_.Size()[axis] > viewBounds_.Size()[axis] + kTolerancePoints;
}

float PelmarScrollRect::RoomForScrollbar(int axis) const {
    return bars_[axis].thickness + bars_[axis].spacing;
}

void PelmarScrollRect::UpdateCachedData() {
    const auto isChild = [this](const Component& part) { return part.Owner().Parent() == &Owner(); };
    // The bars and the view are sized against a shared parent, so one part that lies elsewhere
    // turns expansion off for both axes. A missing bar does not count against it.
    const bool allAreChildren = isChild(ViewRect()) && std::ranges::all_of(bars_, [&](const Bar& bar) {
                                    return !bar.scrollbar || isChild(*bar.scrollbar);
                                });
    for (const int axis : {kX, kY}) {
        Bar& bar = bars_[axis];
        bar.expand =
            allAreChildren && bar.scrollbar && bar.visibility == ScrollbarVisibility::AutoHideAndExpandViewport;
        // Measured across the scrolling direction: the width of a vertical bar, the height of a
        // horizontal one.
        bar.thickness = bar.scrollbar ? bar.scrollbar->GetLayoutRect().Size()[Across(axis)] : 0;
    }
}

void PelmarScrollRect::UpdateScrollbarVisibility() {
    for (const int axis : {kY, kX}) {
        const Bar& bar = bars_[axis];
        if (!bar.scrollbar || bar.visibility == ScrollbarVisibility::Permanent) continue;
        bar.scrollbar->Owner().SetActive(IsScrollingNeeded(axis));
    }
}

void PelmarScrollRect::UpdateScrollbars(Vec2 offset) {
    for (const int axis : {kX, kY}) {
        Engine::Scrollbar* scrollbar = bars_[axis].scrollbar.Get();
        if (!scrollbar) continue;
        const float length = contentBounds_.Size()[axis];
        // The handle shows the visible share of the content: 400 of 1000 gives 0.4, and an offset
        // of 100 shrinks it to 0.3. Content without length gives 1 instead of a division by zero.
        scrollbar->SetSize(length > 0 ? (viewBounds_.Size()[axis] - std::abs(offset[axis])) / length : 1);
        // Its clamped value must not come back and cut an elastic stretch short.
        scrollbar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

}  // namespace Pelmar::UI
