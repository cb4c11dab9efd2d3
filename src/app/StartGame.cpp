#include "app/StartGame.hpp"

#include "engine/rendering/Camera.hpp"

namespace Pelmar::Vorlin {

void StartGame() {
    Engine::Camera::Main();
}

}  // namespace Pelmar::Vorlin
