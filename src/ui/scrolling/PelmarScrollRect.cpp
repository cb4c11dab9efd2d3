/*
 * Moves the content by setting its anchored position, from three sources: the finger, the wheel
 * and, once a frame in `OnAfterUpdate`, its own speed or the pull of an edge. All of them measure
 * with `viewBounds_` and `contentBounds_`, which are snapshots, so `UpdateBounds` has to run
 * before `CalculateOffset` or a normalised position is worked out, and again after a move.
 * `OnAfterUpdate` ends by comparing the result with what was last reported, and tells the
 * scrollbars and listeners about a difference. Layout must have been rebuilt once before the sizes
 * mean anything.
 */
#include "ui/scrolling/PelmarScrollRect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Input.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "ui/buttons/PointerEventExtension.hpp"

namespace Pelmar::UI {
namespace {

constexpr float kSlowestCoastPointsPerSecond = 1;
constexpr float kSmallestJumpPoints = 0.01f;

/// How far the content shows beyond an edge when it is pulled `overStretching` beyond it; always less than the view.
float RubberDelta(float overStretching, float viewSize) {
    // The further the pull, the less of it shows: in a view of 400, a pull of 100 shows about 48
    // and one of 1000 about 232.
    constexpr float kGive = 0.55f;
    return std::copysign((1 - 1 / (std::abs(overStretching) * kGive / viewSize + 1)) * viewSize, overStretching);
}

/// One step of a critically damped spring that never passes its target.
float SpringTowards(float current, float target, float& speed, float smoothingSeconds, float seconds) {
    constexpr float kShortestSmoothingSeconds = 0.0001f;
    // The lower limit keeps a smoothing time of 0 from dividing by zero.
    const float omega = 2 / std::max(kShortestSmoothingSeconds, smoothingSeconds);
    const float x = omega * seconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // approximates exp(-x)
    const float change = current - target;
    const float travel = (speed + omega * change) * seconds;
    const float next = target + (change + travel) * decay;
    // True when the step has gone beyond the target from either side; the spring then stops dead
    // on it instead of swinging back.
    const bool passed = (target > current) == (next > target);
    speed = passed ? 0 : (speed - omega * travel) * decay;
    return passed ? target : next;
}

/// Where it can, this avoids world space, which would blur the result as the screen slides and lose it at scale 0.
Engine::Affine MapBetween(const Engine::Transform& from, const Engine::Transform& to) {
    if (!from.IsWithin(to)) return to.LocalToWorld().Inverse() * from.LocalToWorld();
    Engine::Affine map;
    for (const Engine::Transform* step = &from; step != &to; step = step->Parent()) {
        // Each parent's placement is multiplied on from the left, so the innermost one applies
        // first. The walk reaches `to` because `IsWithin` has been checked above.
        map = Engine::Affine::Placement(step->LocalPosition(), step->LocalAngle(), step->LocalScale()) * map;
    }
    return map;
}

bool IsSameBox(const Rect& a, const Rect& b) {
    return NearlyEqual(a.Center(), b.Center()) && NearlyEqual(a.Size(), b.Size());
}

bool IsNearlyZero(Vec2 vector) {
    return NearlyEqual(vector, {0, 0});
}

}  // namespace

void PelmarScrollRect::SetContent(Engine::LayoutRect* content) {
    content_ = content;
}

void PelmarScrollRect::SetViewport(Engine::LayoutRect* viewport) {
    viewport_ = viewport;
    SetDirtyCaching();
}

void PelmarScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, kX);
    SetNormalizedPosition(position.y, kY);
}

void PelmarScrollRect::OnInitializePotentialDrag(const Engine::PointerEvent& event) {
    if (PointerEventExtension::IsPointerTouchValid(event)) velocity_ = {0, 0};
}

void PelmarScrollRect::OnBeginDrag(const Engine::PointerEvent& event) {
    if (!PointerEventExtension::IsPointerTouchValid(event) || !IsActive()) return;
    UpdateBounds();
    // `OnDrag` works from these two starting points and not from one event to the next, so the
    // rubber band's shortening does not add up over the drag.
    pointerStartLocalCursor_ = event.PositionIn(ViewRect());
    contentStartPosition_ = content_->AnchoredPosition();
    draggingPointerId_ = event.pointerId;
    dragging_ = true;
}

void PelmarScrollRect::OnDrag(const Engine::PointerEvent& event) {
    if (!PointerEventExtension::IsPointerTouchValid(event) || !IsActive() || !dragging_) return;
    UpdateBounds();
    Vec2 position = contentStartPosition_ + scrollFactor * (event.PositionIn(ViewRect()) - pointerStartLocalCursor_);
    const Vec2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    for (const int axis : {kX, kY}) {
        if (movementType != MovementType::Elastic || offset[axis] == 0) continue;
        // The offset has just put the content back at the edge; taking away the rubber share,
        // which has the same sign, lets part of the pull show again.
        position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void PelmarScrollRect::OnEndDrag(const Engine::PointerEvent& event) {
    if (PointerEventExtension::IsPointerTouchValid(event)) dragging_ = false;
}

void PelmarScrollRect::OnScroll(const Engine::PointerEvent& event) {
    if (!PointerEventExtension::IsPointerTouchValid(event) || !IsActive()) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();

    Vec2 delta{event.scrollDelta.x, -event.scrollDelta.y};
    // A list with one axis follows whichever wheel direction is stronger, so a sideways wheel
    // moves a vertical list too: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
    if (horizontal && !vertical) delta = {std::abs(delta.y) > std::abs(delta.x) ? delta.y : delta.x, 0};
    delta *= scrollSensitivity;
    // An elastic list may overshoot here, and `Coast` springs it back in the following frames.
    if (movementType == MovementType::Clamped) delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content_->AnchoredPosition() + delta);
}

void PelmarScrollRect::Rebuild(Engine::RebuildPhase phase) {
    if (phase == Engine::RebuildPhase::PreLayout) UpdateCachedData();
    if (phase != Engine::RebuildPhase::PostLayout) return;
    UpdateBounds();
    UpdateScrollbars({0, 0});
    // Takes the rebuilt sizes as already reported, so a rebuild by itself raises no
    // `OnValueChanged`.
    UpdatePrevData();
    hasRebuiltLayout_ = true;
}

void PelmarScrollRect::OnEnable() {
    Engine::LayoutRebuilder::Current().Register(*this);
}

void PelmarScrollRect::OnDisable() {
    Engine::LayoutRebuilder::Current().Unregister(*this);
    Engine::LayoutRebuilder::Current().MarkForLayout(GetLayoutRect());
    // Makes the next use after switching on wait for a fresh rebuild, as the sizes may have
    // changed meanwhile.
    hasRebuiltLayout_ = false;
    velocity_ = {0, 0};
}

void PelmarScrollRect::OnAfterUpdate() {
    if (!content_) return;
    // The end of a drag is lost when the object that carried it has been switched off or destroyed.
    if (dragging_ && !Engine::Input::Current().IsDown(draggingPointerId_)) dragging_ = false;

    EnsureLayoutHasRebuilt();
    UpdateScrollbarVisibility();
    UpdateBounds();

    const float seconds = Engine::Time::RealDelta();
    Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_) {
        if (!IsNearlyZero(offset) || !IsNearlyZero(velocity_)) Coast(seconds, offset);
    } else if (inertia && seconds > 0) {
        const Vec2 measured = (content_->AnchoredPosition() - prevPosition_) / seconds;
        // Blends towards the measured speed to even out jerky fingers: at the default 40, a frame
        // of 0.016 s takes over 64% of it, and one of 0.025 s or longer all of it.
        velocity_ = Lerp(velocity_, measured, Clamp01(seconds * inertiaVelocityMultuplier));
    }
    ReportChange(offset);
}

void PelmarScrollRect::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 current = content_->AnchoredPosition();
    const Vec2 wanted{horizontal ? position.x : current.x, vertical ? position.y : current.y};
    if (NearlyEqual(wanted, current)) return;
    content_->SetAnchoredPosition(wanted);
    UpdateBounds();
}

Engine::LayoutRect& PelmarScrollRect::ViewRect() {
    if (!viewRect_) viewRect_ = viewport_ ? viewport_.Get() : &GetLayoutRect();
    return *viewRect_;
}

void PelmarScrollRect::SetDirty() {
    if (IsActive()) Engine::LayoutRebuilder::Current().MarkForLayout(GetLayoutRect());
}

void PelmarScrollRect::SetDirtyCaching() {
    if (IsActive()) Engine::LayoutRebuilder::Current().Register(*this);
    SetDirty();
}

// For a view from 0 to 400 and a content from -300 to 700, 300 of the 600 hidden points have
// passed, which gives 0.5. The result is not clamped: beyond an elastic edge it falls below 0 or
// rises above 1. With nothing hidden it is just 0 or 1.
float PelmarScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    const float passed = viewBounds_.Min()[axis] - contentBounds_.Min()[axis];
    if (hidden <= 0) return passed > 0 ? 1 : 0;
    return passed / hidden;
}

void PelmarScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    Vec2 jump{0, 0};
    // In that same example a value of 1 gives 0 - 600 + 300 = -300, which brings the content's top
    // edge down to the view's at 400.
    jump[axis] = viewBounds_.Min()[axis] - value * hidden - contentBounds_.Min()[axis];
    // Written as a negation so that a NaN is turned away as well.
    if (!(std::abs(jump[axis]) > kSmallestJumpPoints)) return;

    // Set directly and not through `SetContentAnchoredPosition`, so it also works on an axis that
    // the user cannot scroll.
    content_->SetAnchoredPosition(content_->AnchoredPosition() + jump);
    velocity_[axis] = 0;
    hasUnreportedJump_ = true;
    UpdateBounds();
}

void PelmarScrollRect::Coast(float seconds, Vec2& offset) {
    Vec2 position = content_->AnchoredPosition();
    for (const int axis : {kX, kY}) {
        float& speed = velocity_[axis];
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            position[axis] = SpringTowards(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
        } else {
            // The power makes the slowing independent of the frame rate: two steps of half a
            // second leave the same speed as one of a second.
            speed *= inertia ? std::pow(decelerationRate, seconds) : 0;
            if (std::abs(speed) < kSlowestCoastPointsPerSecond) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (IsNearlyZero(velocity_)) return;

    if (movementType == MovementType::Clamped) {
        // `offset` goes back to the caller, so the scrollbars are updated with the corrected
        // value.
        offset = CalculateOffset(position - content_->AnchoredPosition());
        position += offset;
    }
    SetContentAnchoredPosition(position);
}

void PelmarScrollRect::ReportChange(Vec2 offset) {
    const bool unchanged = IsSameBox(viewBounds_, prevViewBounds_) && IsSameBox(contentBounds_, prevContentBounds_) &&
                           NearlyEqual(content_->AnchoredPosition(), prevPosition_);
    if (!std::exchange(hasUnreportedJump_, false) && unchanged) return;
    UpdateScrollbars(offset);
    OnValueChanged.Raise(NormalizedPosition());
    // Comes after the listeners, so a plain move they make counts as reported. If they set a
    // normalised position, the jump flag is raised again and the next frame reports it.
    UpdatePrevData();
}

void PelmarScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->AnchoredPosition() : Vec2{0, 0};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void PelmarScrollRect::EnsureLayoutHasRebuilt() {
    if (!hasRebuiltLayout_) Engine::LayoutRebuilder::Current().Rebuild();
}

void PelmarScrollRect::MeasureBounds() {
    viewBounds_ = ViewRect().LocalRect();
    contentBounds_ = content_ ? MapBetween(*content_, ViewRect()).MapBounds(content_->LocalRect()) : Rect{};
}

void PelmarScrollRect::UpdateBounds() {
    MeasureBounds();
    if (!content_) return;
    // A short content fills the view from its pivot's side.
    const Vec2 size{std::max(contentBounds_.width, viewBounds_.width),
                    std::max(contentBounds_.height, viewBounds_.height)};
    // The missing length is added on the side away from the pivot. A content of 300 from 100 to
    // 400 in a view of 400, with its pivot at the top, grows down to 0 and keeps its top at 400.
    const Vec2 corner = contentBounds_.Min() - (size - contentBounds_.Size()) * content_->Pivot();
    contentBounds_ = {corner.x, corner.y, size.x, size.y};
}

// Each axis looks for a gap between the content's edge and the view's. For a view from 0 to 400
// and a content from -600 to 400, a vertical `delta` of -50 would leave 50 free at the top, so the
// offset is 50. As `UpdateBounds` makes the content at least as large as the view, both ends
// cannot gape at once.
Vec2 PelmarScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 toMin = viewBounds_.Min() - (contentBounds_.Min() + delta);
    const Vec2 toMax = viewBounds_.Max() - (contentBounds_.Max() + delta);
    if (horizontal) offset.x = toMin.x < 0 ? toMin.x : std::max(toMax.x, 0.f);
    if (vertical) offset.y = toMax.y > 0 ? toMax.y : std::min(toMin.y, 0.f);
    return offset;
}

}  // namespace Pelmar::UI
