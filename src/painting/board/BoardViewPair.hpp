#pragma once

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Gems {
class Gem;
}

namespace Pelmar::Gameplay::Vorlin {

class BoardSlotView;

/// A gem that lies on a slot, or is on its way to or from it.
struct BoardViewPair {
    Handle<BoardSlotView> slot;
    Handle<Gems::Gem> gem;

    bool operator==(const BoardViewPair&) const = default;
};

}  // namespace Pelmar::Gameplay::Vorlin
