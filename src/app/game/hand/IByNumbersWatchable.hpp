#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.hpp"

namespace Pelmar::Vorlin {

/// The places in the world that the hand points at.
class IByNumbersWatchable {
public:
    /// The current step's gem in the tray; none before the first step.
    virtual std::optional<Vec2> ShopGemPosition() const = 0;
    /// The current step's empty slots, in the board's order.
    virtual std::vector<Vec2> AvaillableSlotPositions() const = 0;
    /// The middle of the button's bottom edge.
    virtual Vec2 MagicFillButtonPosition() const = 0;

protected:
    ~IByNumbersWatchable() = default;
};

}  // namespace Pelmar::Vorlin
