/*
 * Scrolls an endless row by moving one number, `offset_`, and placing each item at its shortest
 * way round the loop from there. Drags and the wheel move the offset directly, while releases,
 * taps and throws set `target_`, to which `OnAfterUpdate` glides. The offset is never wrapped;
 * `DistanceTo` does that, so a glide can cross the seam without turning back.
 */
#include "engine/interface/controls/SnapList.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/runtime/Time.hpp"
#include "engine/scene/LayoutRect.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Engine {
namespace {

// The distance left to glide falls to 1/e in these times.
constexpr float kThrowEaseSeconds = 0.28f;
constexpr float kSettleEaseSeconds = 0.08f;

constexpr float kSlowestThrowPointsPerSecond = 150;
// At 60 frames a second, each frame moves the velocity halfway to the newest measurement.
constexpr float kVelocityFollowPerSecond = 30;
constexpr float kRestPoints = 0.05f;

}  // namespace

LayoutRect& SnapList::Content() {
    if (!content_) {
        content_ = &Owner().AddRectChild("Content").GetLayoutRect();
        content_->Stretch();
    }
    return *content_;
}

void SnapList::Add(LayoutRect& item, float startMargin, float endMargin) {
    item.SetParent(&Content());
    item.Pin({0.5f, 0.5f}, {0, 0}, item.Size());
    if (items_.empty()) {
        firstMargin_ = startMargin;
        centers_.push_back(0);
    } else {
        // Centres are half of both widths plus the larger margin apart: widths 100 and 60 with
        // margins 10 and 20 give 80 + 20 = 100.
        const float halves = (items_.back()->Width() + item.Width()) / 2;
        centers_.push_back(centers_.back() + halves + std::max(lastMargin_, startMargin));
    }
    items_.push_back(&item);
    lastMargin_ = endMargin;
    // Closes the loop by joining the last item to the first in the same way, so it must be renewed
    // with each item.
    loopLength_ = centers_.back() + (item.Width() + items_.front()->Width()) / 2 + std::max(endMargin, firstMargin_);
    PlaceItems();
}

void SnapList::LoopItems() {
    ArrangeItems();
}

void SnapList::SetIndex(int index, float step) {
    // Index 1 leaves the offset as it is; index 3 with step 100 adds 200.
    offset_ += static_cast<float>(index - 1) * step;
    GlideToItemNear(offset_, kSettleEaseSeconds);
    ArrangeItems();
}

void SnapList::OnInitializePotentialDrag(const PointerEvent& /*event*/) {
    // A finger put down during a throw turns the glide to the item now nearest.
    GlideToItemNear(offset_, kSettleEaseSeconds);
}

void SnapList::OnBeginDrag(const PointerEvent& event) {
    if (draggingPointer_) return;
    draggingPointer_ = event.pointerId;
    // The point of the row under the finger. `OnDrag` solves the same sum for the offset, which
    // keeps that point there.
    grabbedPoint_ = offset_ + event.PositionIn(Content()).x;
    lastOffset_ = offset_;
    velocity_ = 0;
}

void SnapList::OnDrag(const PointerEvent& event) {
    if (draggingPointer_ == event.pointerId) MoveTo(grabbedPoint_ - event.PositionIn(Content()).x);
}

void SnapList::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer_ != event.pointerId) return;
    draggingPointer_.reset();
    if (std::abs(velocity_) < kSlowestThrowPointsPerSecond) return GlideToItemNear(offset_, kSettleEaseSeconds);
    GlideToItemNear(offset_ + velocity_ * kThrowEaseSeconds, kThrowEaseSeconds);
}

void SnapList::OnPointerClick(const PointerEvent& event) {
    if (!draggingPointer_) GlideToItemNear(offset_ + event.PositionIn(Content()).x, kSettleEaseSeconds);
}

void SnapList::OnScroll(const PointerEvent& event) {
    if (draggingPointer_) return;
    MoveTo(offset_ - event.scrollDelta.x - event.scrollDelta.y);
    // Otherwise `OnAfterUpdate` would glide back to the former target.
    target_ = offset_;
    if (event.scrollEnds) GlideToItemNear(offset_, kSettleEaseSeconds);
}

void SnapList::ArrangeItems() {
    closest_ = NearestTo(offset_);
    PlaceItems();
}

void SnapList::OnAfterUpdate() {
    const float seconds = Time::RealDelta();
    // Also keeps the velocity below from being divided by zero.
    if (seconds <= 0) return;
    if (draggingPointer_) {
        velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, Clamp01(seconds * kVelocityFollowPerSecond));
        lastOffset_ = offset_;
    } else if (offset_ != target_) {
        // Exponential decay makes the glide independent of the frame rate. It never quite arrives,
        // so the last fraction is skipped to land exactly on the target and end the glide.
        const float left = (target_ - offset_) * std::exp(-seconds / easeSeconds_);
        MoveTo(std::abs(left) < kRestPoints ? target_ : target_ - left);
    }
}

void SnapList::OnDisable() {
    draggingPointer_.reset();
    GlideToItemNear(offset_, kSettleEaseSeconds);
}

float SnapList::DistanceTo(std::size_t item, float offset) const {
    // Lies within half a loop either way. In a loop of 190, a centre at 100 seen from 0 gives 195,
    // wrapped to 5, less 95: -90, the shorter way.
    return Wrap(centers_[item] - offset + loopLength_ / 2, loopLength_) - loopLength_ / 2;
}

std::size_t SnapList::NearestTo(float offset) const {
    if (items_.empty()) return 0;
    return std::ranges::min(std::views::iota(std::size_t{0}, items_.size()), {},
                            [&](std::size_t item) { return std::abs(DistanceTo(item, offset)); });
}

void SnapList::GlideToItemNear(float offset, float easeSeconds) {
    // An empty list has no centres to look up, so it stays where it is.
    target_ = items_.empty() ? offset_ : offset + DistanceTo(NearestTo(offset), offset);
    easeSeconds_ = easeSeconds;
}

void SnapList::MoveTo(float offset) {
    offset_ = offset;
    // Both branches place the items, but `ArrangeItems` is virtual and is kept for a change of the
    // closest item.
    NearestTo(offset_) == closest_ ? PlaceItems() : ArrangeItems();
}

void SnapList::PlaceItems() {
    for (std::size_t item = 0; item < items_.size(); ++item) {
        items_[item]->SetAnchoredPosition({DistanceTo(item, offset_), 0});
    }
}

}  // namespace Pelmar::Engine
