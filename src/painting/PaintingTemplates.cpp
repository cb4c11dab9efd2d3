/*
 * Tells the asset system which painting types exist as templates and which as settings.
 */
#include "painting/PaintingTemplates.hpp"

#include "engine/assets/Assets.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/gestures/GameGestureCollider.hpp"
#include "painting/paint/PaintEngine.hpp"
#include "painting/paint/PaintEngineConfig.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/ViewportConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"
#include "painting/shop/Shop.hpp"
#include "painting/shop/ShopConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {

void RegisterTemplates() {
    // The two lists are separate registrations: a type that is built from a template belongs in
    // this one, and a type that holds configuration belongs in the one below.
    Engine::Assets::RegisterTemplates<BoardView, GameGestureCollider, PaintEngine, Shop>();
    Engine::Assets::RegisterSettings<BoardConfig, PaintEngineConfig, ShopConfig, ViewportConfig,
                                     VorlinGameplayConfig>();
}

}  // namespace Pelmar::Gameplay::Vorlin
