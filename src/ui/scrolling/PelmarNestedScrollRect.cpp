/*
 * Decides at the start of a drag whether this list or its parent gets it, and keeps the choice in
 * `isDraggingParent_` until the drag ends. Wheel steps are judged one by one. If the parent goes
 * away during its drag, later moves fall to this list, which ignores them because its own drag
 * never began.
 */
#include "ui/scrolling/PelmarNestedScrollRect.hpp"

#include <cmath>
#include <utility>

#include "ui/buttons/PointerEventExtension.hpp"

namespace Pelmar::UI {

void PelmarNestedScrollRect::OnInitializePotentialDrag(const Engine::PointerEvent& event) {
    PelmarScrollRect::OnInitializePotentialDrag(event);
    // Both lists are stopped, as the direction that settles which one will move is not known yet.
    if (parentScroll_) parentScroll_->OnInitializePotentialDrag(event);
}

void PelmarNestedScrollRect::OnBeginDrag(const Engine::PointerEvent& event) {
    // A second finger must not redirect the first one's drag.
    if (!PointerEventExtension::IsPointerTouchValid(event)) return;
    isDraggingParent_ = CanParentScrollBeginDrag(event.delta);
    isDraggingParent_ ? parentScroll_->OnBeginDrag(event) : PelmarScrollRect::OnBeginDrag(event);
}

void PelmarNestedScrollRect::OnDrag(const Engine::PointerEvent& event) {
    isDraggingParent_&& parentScroll_ ? parentScroll_->OnDrag(event) : PelmarScrollRect::OnDrag(event);
}

void PelmarNestedScrollRect::OnEndDrag(const Engine::PointerEvent& event) {
    if (!PointerEventExtension::IsPointerTouchValid(event)) return;
    PelmarScrollRect::OnEndDrag(event);
    if (std::exchange(isDraggingParent_, false) && parentScroll_) parentScroll_->OnEndDrag(event);
}

void PelmarNestedScrollRect::OnScroll(const Engine::PointerEvent& event) {
    CanParentScrollBeginDrag(event.scrollDelta) ? parentScroll_->OnScroll(event) : PelmarScrollRect::OnScroll(event);
}

bool PelmarNestedScrollRect::CanParentScrollBeginDrag(Vec2 inputDelta) const {
    if (!parentScroll_) return false;
    // A parent that scrolls both ways, or neither, takes the drag whatever its direction.
    if (parentScroll_->horizontal == parentScroll_->vertical) return true;
    const float across = std::abs(inputDelta.x);
    const float down = std::abs(inputDelta.y);
    // With a vertical parent, a delta of (3, -8) goes to the parent and (8, -3) stays here; a tie
    // stays here too.
    return parentScroll_->horizontal ? across > down : across < down;
}

}  // namespace Pelmar::UI
