#pragma once

#include "engine/scene/LayoutRect.hpp"
#include "ui/layout/ObjectRef.hpp"

/// The operations with which views lay themselves out, in points. They act at once.
///
/// A margin or a placement works on one axis of a rectangle whose two anchors equal its pivot there. When the pivot is
/// on the edge being placed, the rectangle moves; when it is on the opposite edge, the rectangle is resized.
namespace Pelmar::Extensions {

/// Throws when the object has a plain transform.
Engine::LayoutRect& GetLayoutRect(ObjectRef obj);
/// The rectangle of the root of the canvas on `obj`. Throws when it has no canvas.
Engine::LayoutRect& GetMainCanvasLayoutRect(ObjectRef obj);
/// Keeps the local placement.
void SetChildOf(ObjectRef obj, ObjectRef reference);

float Width(ObjectRef obj);
float Height(ObjectRef obj);
Vec2 Size(ObjectRef obj);
Vec2 AnchoredPosition(ObjectRef obj);
float AnchoredPositionX(ObjectRef obj);
float AnchoredPositionY(ObjectRef obj);

void SetWidth(ObjectRef obj, float width);
void SetHeight(ObjectRef obj, float height);
/// For a rectangle that is not stretched.
void SetSize(ObjectRef obj, Vec2 size);
void SetSize(ObjectRef obj, float width, float height);
void SetRectSize(Engine::LayoutRect& rectangle, float width, float height);
void SetXPivotAndAnchors(ObjectRef obj, float anchorsValue);
void SetYPivotAndAnchors(ObjectRef obj, float anchorsValue);
/// The pivot and both anchors are at the top left.
bool IsValidCellAnchor(ObjectRef obj);
/// Covers the parent exactly; the margins are only checked.
void SetFullScreen(ObjectRef obj, float topMargin = 0, float bottomMargin = 0);

void SetTopMargin(ObjectRef obj, float margin);
void SetBottomMargin(ObjectRef obj, float margin);
void SetLeftMargin(ObjectRef obj, float margin);
void SetRightMargin(ObjectRef obj, float margin);

/// When it resizes, the reference must be anchored at the top.
void SetUnder(ObjectRef obj, ObjectRef reference, float margin);
void SetAbove(ObjectRef obj, ObjectRef reference, float margin);
/// When it resizes, the reference must be anchored at the centre.
void SetAtRightOf(ObjectRef obj, ObjectRef reference, float margin);
void SetAtLeftOf(ObjectRef obj, ObjectRef reference, float margin);

/// Ends `margin` below a child that is anchored at the top.
void ExpandHeightUnderChild(ObjectRef obj, ObjectRef child, float margin);
/// Ends `margin` above a child that is anchored at the bottom.
void ExpandHeightOverChild(ObjectRef obj, ObjectRef child, float margin);

/// From the edge of the parent at which `obj` is anchored to the far edge of `obj`.
float GetDistanceFromTopToObjectBottom(ObjectRef obj);
float GetDistanceFromBotToObjectTop(ObjectRef obj);
float GetDistanceFromLeftToObjectRight(ObjectRef obj);
float GetDistanceFromRightToObjectLeft(ObjectRef obj);

/// The anchored position with which a rectangle anchored like `target` sits on the pivot of `from`.
Vec2 ConvertAnchoredPositionTo(const Engine::LayoutRect& from, const Engine::LayoutRect& target);
/// Same size, placed at its own centre less the device's whole width and height.
Rect ToScreenCenterCoordSpace(const Rect& rect);
/// In world space; shared edges count as inside.
bool FitIn(const Engine::LayoutRect& smaller, const Engine::LayoutRect& englobing);
/// Shared right and top edges count as outside.
bool FitIn(const Rect& smallerRect, const Rect& englobingRect);

}  // namespace Pelmar::Extensions
