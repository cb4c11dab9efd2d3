/*
 * Keeps a rectangle in step with a list by listening to its scrolling, from a resting height noted
 * when the target is set.
 */
#include "app/screens/library/LibraryCollectionScrollingFollower.hpp"

#include <algorithm>

#include "engine/scene/LayoutRect.hpp"
#include "ui/scrolling/PelmarScrollRect.hpp"

namespace Pelmar::Vorlin {

void LibraryCollectionScrollingFollower::SetScrollingTarget(UI::PelmarScrollRect& target) {
    // Setting the same target again, as each layout of the library does, thus leaves one
    // subscription and not two.
    if (target_) target_->OnValueChanged.Unsubscribe(*this);
    target_ = &target;
    offset_ = GetLayoutRect().AnchoredPosition().y;
    target.OnValueChanged.Subscribe(*this, [this](Vec2) { ForceScrollingTargetUpdate(); });
    ForceScrollingTargetUpdate();
}

void LibraryCollectionScrollingFollower::ForceScrollingTargetUpdate() {
    if (!target_) return;
    const Vec2 content = target_->Content()->AnchoredPosition();
    // With an offset of -20, a content at 50 gives 30, and one pulled down to -30 still gives -20.
    GetLayoutRect().SetAnchoredPosition({content.x, offset_ + std::max(content.y, 0.f)});
}

}  // namespace Pelmar::Vorlin
