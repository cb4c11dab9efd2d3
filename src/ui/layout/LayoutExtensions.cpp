#include "ui/layout/LayoutExtensions.hpp"

#include <stdexcept>

#include "core/device/DeviceUtility.hpp"
#include "engine/interface/canvas/Canvas.hpp"
#include "engine/runtime/Log.hpp"

namespace Pelmar::Extensions {
namespace {

using Engine::LayoutRect;

enum Axis { kX, kY };

/// One axis of a rectangle, as it stands when this is made.
struct Span {
    Span(ObjectRef obj, Axis along)
        : rect(GetLayoutRect(obj)),
          axis(along),
          parentSize(rect.ParentRect() ? rect.ParentRect()->Size()[axis] : 0),
          position(rect.AnchoredPosition()[axis]),
          size(rect.Size()[axis]),
          pivot(rect.Pivot()[axis]),
          anchor(rect.AnchorMax()[axis]) {}

    bool IsPinned() const { return rect.AnchorMin()[axis] == pivot && anchor == pivot; }
    char Letter() const { return axis == kX ? 'x' : 'y'; }
    char Capital() const { return axis == kX ? 'X' : 'Y'; }

    const Span& AssertPinned(std::string_view subject = "SceneObject ") const {
        Log::Assert(IsPinned(), "{0}LayoutRect {1} anchors and {1} pivot should be equal", subject, Letter());
        return *this;
    }

    /// Moves the rectangle when its pivot is at `movingPivot`, and resizes it when the pivot is at the other end.
    void Place(float movingPivot, float newPosition, float newSize) const {
        if (pivot == movingPivot) {
            Vec2 anchoredPosition = rect.AnchoredPosition();
            anchoredPosition[axis] = newPosition;
            rect.SetAnchoredPosition(anchoredPosition);
        } else if (pivot == 1 - movingPivot) {
            axis == kX ? rect.SetWidth(newSize) : rect.SetHeight(newSize);
        } else {
            Log::Message("{} pivot should be e equal to 0 or 1", Capital());
        }
    }

    void SetLowMargin(float margin) const { Place(0, margin, parentSize + position - margin); }
    void SetHighMargin(float margin) const { Place(1, -margin, parentSize - position - margin); }

    LayoutRect& rect;
    Axis axis;
    float parentSize;
    float position;
    float size;
    float pivot;
    float anchor;
};

void AssertMargin(float margin) {
    Log::Assert(margin >= 0, "Margin should be positive");
}

std::pair<Span, Span> PlacementSpans(ObjectRef obj, ObjectRef reference, Axis axis, float margin) {
    AssertMargin(margin);
    return {Span(obj, axis).AssertPinned(), Span(reference, axis).AssertPinned("Reference ")};
}

/// The extent of `obj` from the parent's edge `edge` (0 or 1), at which it is anchored.
float Reach(const Span& span, int edge) {
    return span.size + (edge == 0 ? span.position : -span.position);
}

float DistanceFromEdge(ObjectRef obj, Axis axis, int edge) {
    const Span span = Span(obj, axis).AssertPinned();
    Log::Assert(span.pivot == static_cast<float>(edge), "{} pivot should be e equal to {}", span.Capital(), edge);
    return Reach(span, edge);
}

void ExpandHeight(ObjectRef obj, ObjectRef child, float margin, int edge) {
    AssertMargin(margin);
    const Span outer = Span(obj, kY).AssertPinned();
    const Span inner(child, kY);
    Log::Assert(inner.IsPinned() && inner.pivot == static_cast<float>(edge),
                "Reference LayoutRect y anchors and y pivot should be equal to {}", edge);
    Log::Assert(inner.rect.Parent() == &outer.rect, "reference should be a child of the sceneobject");
    outer.rect.SetHeight(Reach(inner, edge) + margin);
}

void SetPivotAndAnchors(ObjectRef obj, Axis axis, float value) {
    LayoutRect& rect = GetLayoutRect(obj);
    const auto with = [&](Vec2 point) {
        point[axis] = value;
        return point;
    };
    rect.SetAnchors(with(rect.AnchorMin()), with(rect.AnchorMax()));
    rect.SetPivot(with(rect.Pivot()));
}

}  // namespace

LayoutRect& GetLayoutRect(ObjectRef obj) {
    Log::Assert(obj->GetTransform().AsLayoutRect(),
                "GetLayoutRect cannot be called on a {} that has not a transform of type LayoutRect",
                obj.GivenAsComponent() ? "component" : "sceneObject");
    return obj->GetLayoutRect();
}

LayoutRect& GetMainCanvasLayoutRect(ObjectRef obj) {
    if (auto* canvas = obj->GetComponent<Engine::Canvas>()) return canvas->RootCanvas().GetLayoutRect();
    throw std::logic_error(
        fmt::format("Object should be a component or a game object and contain a Canvas component, current type is {}",
                    obj.GivenAsComponent() ? "Component" : "SceneObject"));
}

void SetChildOf(ObjectRef obj, ObjectRef reference) {
    GetLayoutRect(obj).SetParent(&GetLayoutRect(reference));
}

float Width(ObjectRef obj) {
    return Size(obj).x;
}

float Height(ObjectRef obj) {
    return Size(obj).y;
}

Vec2 Size(ObjectRef obj) {
    return GetLayoutRect(obj).Size();
}

Vec2 AnchoredPosition(ObjectRef obj) {
    return GetLayoutRect(obj).AnchoredPosition();
}

float AnchoredPositionX(ObjectRef obj) {
    return AnchoredPosition(obj).x;
}

float AnchoredPositionY(ObjectRef obj) {
    return AnchoredPosition(obj).y;
}

void SetWidth(ObjectRef obj, float width) {
    GetLayoutRect(obj).SetWidth(width);
}

void SetHeight(ObjectRef obj, float height) {
    GetLayoutRect(obj).SetHeight(height);
}

void SetSize(ObjectRef obj, Vec2 size) {
    SetSize(obj, size.x, size.y);
}

void SetSize(ObjectRef obj, float width, float height) {
    SetRectSize(GetLayoutRect(obj), width, height);
}

void SetRectSize(LayoutRect& rectangle, float width, float height) {
    Log::Assert(NearlyEqual(rectangle.AnchorMax(), rectangle.AnchorMin()),
                "Setting size require that anchorMax equals anchorMin");
    rectangle.SetSize({width, height});
}

void SetXPivotAndAnchors(ObjectRef obj, float anchorsValue) {
    SetPivotAndAnchors(obj, kX, anchorsValue);
}

void SetYPivotAndAnchors(ObjectRef obj, float anchorsValue) {
    SetPivotAndAnchors(obj, kY, anchorsValue);
}

bool IsValidCellAnchor(ObjectRef obj) {
    constexpr Vec2 kTopLeft{0, 1};
    const LayoutRect& rect = GetLayoutRect(obj);
    return NearlyEqual(rect.Pivot(), kTopLeft) && NearlyEqual(rect.AnchorMin(), kTopLeft) &&
           NearlyEqual(rect.AnchorMax(), kTopLeft);
}

void SetFullScreen(ObjectRef obj, float topMargin, float bottomMargin) {
    AssertMargin(topMargin);
    AssertMargin(bottomMargin);
    GetLayoutRect(obj).Stretch();
}

void SetTopMargin(ObjectRef obj, float margin) {
    const Span span = Span(obj, kY).AssertPinned("");
    Log::Assert(margin >= 0, "Margin should be positive {}", margin);
    span.SetHighMargin(margin);
}

void SetBottomMargin(ObjectRef obj, float margin) {
    const Span span = Span(obj, kY).AssertPinned("");
    AssertMargin(margin);
    span.SetLowMargin(margin);
}

void SetLeftMargin(ObjectRef obj, float margin) {
    AssertMargin(margin);
    Span(obj, kX).AssertPinned().SetLowMargin(margin);
}

void SetRightMargin(ObjectRef obj, float margin) {
    AssertMargin(margin);
    Span(obj, kX).AssertPinned().SetHighMargin(margin);
}

void SetUnder(ObjectRef obj, ObjectRef reference, float margin) {
    const auto [own, other] = PlacementSpans(obj, reference, kY, margin);
    const float top = other.position - other.size * other.pivot - other.parentSize * (1 - other.anchor) - margin;
    own.Place(1, top, own.parentSize - own.position + other.position - other.size - margin);
}

void SetAbove(ObjectRef obj, ObjectRef reference, float margin) {
    const auto [own, other] = PlacementSpans(obj, reference, kY, margin);
    const float bottom = other.size * (1 - other.pivot) + other.parentSize * other.anchor + other.position + margin;
    own.Place(0, bottom, own.position + own.parentSize * own.anchor - bottom);
}

void SetAtRightOf(ObjectRef obj, ObjectRef reference, float margin) {
    const auto [own, other] = PlacementSpans(obj, reference, kX, margin);
    const float anchorPoint = other.parentSize * other.pivot;
    const float fromAnchor = other.position + other.size * (1 - other.pivot) + margin;
    own.Place(0, anchorPoint + fromAnchor, own.position + anchorPoint - fromAnchor);
}

void SetAtLeftOf(ObjectRef obj, ObjectRef reference, float margin) {
    const auto [own, other] = PlacementSpans(obj, reference, kX, margin);
    const float fromAnchor = other.position - other.size * other.pivot - margin;
    own.Place(1, fromAnchor - other.parentSize * (1 - other.pivot),
              own.parentSize * other.pivot + fromAnchor - own.position);
}

void ExpandHeightUnderChild(ObjectRef obj, ObjectRef child, float margin) {
    ExpandHeight(obj, child, margin, 1);
}

void ExpandHeightOverChild(ObjectRef obj, ObjectRef child, float margin) {
    ExpandHeight(obj, child, margin, 0);
}

float GetDistanceFromTopToObjectBottom(ObjectRef obj) {
    return DistanceFromEdge(obj, kY, 1);
}

float GetDistanceFromBotToObjectTop(ObjectRef obj) {
    return DistanceFromEdge(obj, kY, 0);
}

float GetDistanceFromLeftToObjectRight(ObjectRef obj) {
    return DistanceFromEdge(obj, kX, 0);
}

float GetDistanceFromRightToObjectLeft(ObjectRef obj) {
    return DistanceFromEdge(obj, kX, 1);
}

Vec2 ConvertAnchoredPositionTo(const LayoutRect& from, const LayoutRect& target) {
    return target.ToLocal(from.Position()) + target.AnchoredPosition();
}

Rect ToScreenCenterCoordSpace(const Rect& rect) {
    const Vec2 center = rect.Center();
    return {center.x - Utility::DeviceUtility::Width(), center.y - Utility::DeviceUtility::Height(), rect.width,
            rect.height};
}

bool FitIn(const LayoutRect& smaller, const LayoutRect& englobing) {
    const auto inner = smaller.WorldCorners();
    const auto outer = englobing.WorldCorners();
    return inner[0].x >= outer[0].x && inner[0].y >= outer[0].y && inner[2].x <= outer[2].x && inner[2].y <= outer[2].y;
}

bool FitIn(const Rect& smallerRect, const Rect& englobingRect) {
    return englobingRect.Contains(smallerRect.Min()) && englobingRect.Contains(smallerRect.Max());
}

}  // namespace Pelmar::Extensions
