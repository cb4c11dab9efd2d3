/*
 * Registers the view templates and the shop's settings of the game screen with the engine's assets
 * in one call. The configs of the complete view are registered through their own `RegisterAll`, so
 * they are not listed here.
 */
#include "app/game/GameAssets.hpp"

#include "app/game/tray/VorlinShop.hpp"
#include "app/game/tray/VorlinShopConfig.hpp"
#include "app/game/views/GameCompleteView.hpp"
#include "app/game/views/GameCompleteViewConfig.hpp"
#include "app/game/views/HowToPlayView.hpp"
#include "app/game/views/MessagePopupView.hpp"
#include "app/game/views/RecordControlView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterGameAssets() {
    Engine::Assets::RegisterTemplates<VorlinShop, GameCompleteView, HowToPlayView, MessagePopupView,
                                      RecordControlView>();
    Engine::Assets::RegisterSettings<Gameplay::Vorlin::VorlinShopConfig>();
    GameCompleteViewConfig::RegisterAll();
}

}  // namespace Pelmar::Vorlin
