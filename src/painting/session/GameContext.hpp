#pragma once

#include "engine/runtime/Handle.hpp"

namespace Pelmar::Engine {
class Camera;
class GestureSystem;
class Input;
}  // namespace Pelmar::Engine
namespace Pelmar::Gems {
class GemManager;
class GPUSpriteManager;
}  // namespace Pelmar::Gems
namespace Pelmar::VFX {
class VFXManager;
}

namespace Pelmar::Gameplay::Vorlin {

struct BoardConfig;
struct LocalConfig;
struct PaintEngineConfig;
struct ShopConfig;
struct ViewportConfig;
struct VorlinGameplayConfig;

/// What the parts of a game use of the world around them. The `GameManager` gathers it once and hands it to the board,
/// the paint engine, the tray and the gestures that it makes, so that none of them looks anything up; a test hands them
/// one in the same way. It only borrows: the settings and the runtime's input outlive every game, and the scene objects
/// are held by handles.
struct GameContext {
    /// Looks each piece up where it lives. For the roots that make a game.
    static GameContext Gather();

    /// Films the board: screen points become world points through it.
    Handle<Engine::Camera> camera;
    Engine::Input* input = nullptr;
    Engine::GestureSystem* gestures = nullptr;
    Handle<Gems::GemManager> gems;
    Handle<VFX::VFXManager> effects;
    /// The batches that draw the board's gems and embosses.
    Handle<Gems::GPUSpriteManager> batches;

    const BoardConfig* board = nullptr;
    const ViewportConfig* viewport = nullptr;
    const PaintEngineConfig* paintEngine = nullptr;
    const ShopConfig* shop = nullptr;
    const VorlinGameplayConfig* gameplay = nullptr;
    /// The look of the slot numbers. The app may change it between games.
    const LocalConfig* look = nullptr;
};

}  // namespace Pelmar::Gameplay::Vorlin
