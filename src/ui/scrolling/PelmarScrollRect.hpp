#pragma once

#include <array>

#include "engine/interface/layout/LayoutRebuilder.hpp"
#include "engine/interface/pointer/PointerListeners.hpp"
#include "engine/math/Rect.hpp"
#include "engine/runtime/Event.hpp"
#include "engine/scene/Component.hpp"

namespace Pelmar::Engine {
class Scrollbar;
}

namespace Pelmar::UI {

/// Lets the first finger or the wheel move a content rectangle inside a view. A throw coasts on, and the edges are
/// elastic, hard or absent.
class PelmarScrollRect : public Engine::Component,
                         public Engine::IDragListener,
                         public Engine::IScrollListener,
                         public Engine::IRebuildable,
                         public Engine::ILayoutController {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    enum class ScrollbarVisibility { Permanent, AutoHide, AutoHideAndExpandViewport };
    using ScrollRectEvent = Engine::Event<Vec2>;

    /// The normalised position, after each frame in which the content or the view has moved or changed size.
    ScrollRectEvent OnValueChanged;

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// The smoothing time of the return from beyond an edge, in seconds.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity that is left after a second of coasting.
    float decelerationRate = 0.135f;
    /// Multiplies the wheel's travel.
    float scrollSensitivity = 1;
    /// Multiplies the finger's travel.
    float scrollFactor = 1;
    /// How fast the velocity follows the finger's, per second.
    float inertiaVelocityMultuplier = 40;

    Engine::LayoutRect* Content() const { return content_.Get(); }
    void SetContent(Engine::LayoutRect* content);
    /// Without one, the view is the scroll rect's own rectangle. The view is fixed at its first use.
    Engine::LayoutRect* Viewport() const { return viewport_.Get(); }
    void SetViewport(Engine::LayoutRect* viewport);

    /// Of the content, in points a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    virtual void StopMovement() { velocity_ = {0, 0}; }

    /// From 0 with the left or bottom edges aligned to 1 with the right or top edges aligned.
    Vec2 NormalizedPosition() { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() { return NormalizedPosition(kX); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, kX); }
    float VerticalNormalizedPosition() { return NormalizedPosition(kY); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, kY); }

    Engine::Scrollbar* HorizontalScrollbar() const { return bars_[kX].scrollbar.Get(); }
    void SetHorizontalScrollbar(Engine::Scrollbar* scrollbar) { SetScrollbar(kX, scrollbar); }
    Engine::Scrollbar* VerticalScrollbar() const { return bars_[kY].scrollbar.Get(); }
    void SetVerticalScrollbar(Engine::Scrollbar* scrollbar) { SetScrollbar(kY, scrollbar); }
    ScrollbarVisibility HorizontalScrollbarVisibility() const { return bars_[kX].visibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility visibility) { SetScrollbarVisibility(kX, visibility); }
    ScrollbarVisibility VerticalScrollbarVisibility() const { return bars_[kY].visibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility visibility) { SetScrollbarVisibility(kY, visibility); }
    /// The gap between a scrollbar and the view that has made room for it.
    float HorizontalScrollbarSpacing() const { return bars_[kX].spacing; }
    void SetHorizontalScrollbarSpacing(float spacing) { SetScrollbarSpacing(kX, spacing); }
    float VerticalScrollbarSpacing() const { return bars_[kY].spacing; }
    void SetVerticalScrollbarSpacing(float spacing) { SetScrollbarSpacing(kY, spacing); }

    bool IsActive() const { return IsRunning() && content_; }

    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnScroll(const Engine::PointerEvent& event) override;

    void Rebuild(Engine::RebuildPhase phase) override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override { SetDirty(); }
    void OnAfterUpdate() override;

    /// An axis that does not scroll stays where it is.
    virtual void SetContentAnchoredPosition(Vec2 position);

    Engine::LayoutRect& ViewRect();
    void SetDirty();
    void SetDirtyCaching();

private:
    static constexpr int kX = 0;
    static constexpr int kY = 1;

    struct Bar {
        Handle<Engine::Scrollbar> scrollbar;
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;
        float thickness = 0;
        /// The view gives way to the scrollbar.
        bool expand = false;
    };

    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);

    void Coast(float seconds, Vec2& offset);
    void ReportChange(Vec2 offset);
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();

    void MeasureBounds();
    void UpdateBounds();
    /// What would bring the content back into range if it moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;

    void SetScrollbar(int axis, Engine::Scrollbar* scrollbar);
    void SetScrollbarVisibility(int axis, ScrollbarVisibility visibility);
    void SetScrollbarSpacing(int axis, float spacing);
    bool IsScrollingNeeded(int axis) const;
    /// What the scrollbar of `axis` takes from the view, across that axis.
    float RoomForScrollbar(int axis) const;
    void UpdateCachedData();
    void UpdateScrollbarVisibility();
    void UpdateScrollbars(Vec2 offset);

    Handle<Engine::LayoutRect> content_;
    Handle<Engine::LayoutRect> viewport_;
    Handle<Engine::LayoutRect> viewRect_;
    std::array<Bar, 2> bars_;

    // In the view's space. The content counts as at least as large as the view.
    Rect viewBounds_;
    Rect contentBounds_;
    Vec2 velocity_{0, 0};

    bool dragging_ = false;
    int draggingPointerId_ = 0;
    Vec2 pointerStartLocalCursor_{0, 0};
    Vec2 contentStartPosition_{0, 0};

    // As last reported.
    Vec2 prevPosition_{0, 0};
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    /// A set position is reported even when a rebuild comes between, as it does when the list is switched on.
    bool hasUnreportedJump_ = false;
    bool hasRebuiltLayout_ = false;
};

}  // namespace Pelmar::UI
