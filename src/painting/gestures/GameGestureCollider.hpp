#pragma once

#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Pelmar::Gameplay::Vorlin {

/// Marks the collider that takes the touches on the board. The board and the tray are its children.
class GameGestureCollider final : public Engine::Component {
public:
    static GameGestureCollider& Build() {
        Engine::SceneObject& root = Engine::SceneObject::CreateRect("GameGestureCollider");
        root.AddComponent<Engine::BoxCollider>();
        return root.AddComponent<GameGestureCollider>();
    }
};

}  // namespace Pelmar::Gameplay::Vorlin
