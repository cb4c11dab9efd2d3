#pragma once

#include "engine/runtime/Object.hpp"

namespace Pelmar::Gameplay::Vorlin {

class GameManager;

/// A way to play: it decides what the touches on the board and on the tray do.
class IGameMode : public Engine::Object {
public:
    /// The mode becomes current, and registers its event handlers under a slice of its own.
    virtual void Enable(GameManager& manager) = 0;
    /// It drops that slice and ends any pan. It may be enabled again.
    virtual void Disable() = 0;
};

}  // namespace Pelmar::Gameplay::Vorlin
