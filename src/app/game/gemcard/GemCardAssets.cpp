/*
 * Registers the popup's template alone, since `GemPopupView::Build` builds the card inside it.
 */
#include "app/game/gemcard/GemCardAssets.hpp"

#include "app/game/gemcard/GemPopupView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterGemCardAssets() {
    Engine::Assets::RegisterTemplates<GemPopupView>();
}

}  // namespace Pelmar::Vorlin
