/*
 * Collects pointers to the camera, the input, the scene managers and the settings into one value
 * that the game's parts share. A `GameManager` calls it while its members are being initialised,
 * so everything looked up here must exist before a game is constructed. Nothing is created or
 * owned.
 */
#include "painting/session/GameContext.hpp"

#include "engine/gestures/GestureSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/rendering/Camera.hpp"
#include "gems/batches/GPUSpriteManager.hpp"
#include "gems/pools/VFXManager.hpp"
#include "gems/views/GemManager.hpp"
#include "painting/board/LocalConfig.hpp"
#include "painting/paint/PaintEngineConfig.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/ViewportConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/ShopConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {

GameContext GameContext::Gather() {
    // Designated initialisers must follow the order in which the struct declares its fields. A
    // missing board, viewport or gameplay asset throws here.
    return {.camera = &Engine::Camera::Main(),
            .input = &Engine::Input::Current(),
            .gestures = &Engine::GestureSystem::Current(),
            .gems = &Gems::GemManager::Instance(),
            .effects = &VFX::VFXManager::Instance(),
            .batches = &Gems::GPUSpriteManager::Instance(),
            .board = &BoardConfig::Instance(),
            .viewport = &ViewportConfig::Instance(),
            .paintEngine = &PaintEngineConfig::Instance(),
            .shop = &ShopConfig::Instance(),
            .gameplay = &VorlinGameplayConfig::Instance(),
            .look = &LocalConfig::Current()};
}

}  // namespace Pelmar::Gameplay::Vorlin
