#pragma once

#include "engine/math/Vector.hpp"

namespace Pelmar::Vorlin {

/// The app's tab bar as the recap popup sees it: the place to which the collected gems fly.
class IGemBadgeHolder {
public:
    static constexpr int kGemsTab = 1;

    /// In world space.
    virtual Vec2 GetBadgePosition(int index) const = 0;

protected:
    ~IGemBadgeHolder() = default;
};

}  // namespace Pelmar::Vorlin
