#pragma once

#include "engine/scene/Component.hpp"

namespace Pelmar::UI {
class PelmarScrollRect;
}

namespace Pelmar::Vorlin {

/// Moves its rectangle up with the content of a vertical list, and leaves it in its place when the list is pulled down
/// past its top.
class LibraryCollectionScrollingFollower final : public Engine::Component {
public:
    /// The rectangle must stand where it belongs when the list is at its top.
    void SetScrollingTarget(UI::PelmarScrollRect& target);
    /// Does nothing without a target.
    void ForceScrollingTargetUpdate();

private:
    Handle<UI::PelmarScrollRect> target_;
    float offset_ = 0;
};

}  // namespace Pelmar::Vorlin
