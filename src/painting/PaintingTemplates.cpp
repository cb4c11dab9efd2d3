#include "painting/PaintingTemplates.hpp"

#include "engine/assets/Assets.hpp"
#include "painting/board/BoardView.hpp"
#include "painting/settings/BoardConfig.hpp"
#include "painting/settings/ViewportConfig.hpp"
#include "painting/settings/VorlinGameplayConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {

void RegisterTemplates() {
    Engine::Assets::RegisterTemplates<BoardView>();
    Engine::Assets::RegisterSettings<BoardConfig, ViewportConfig, VorlinGameplayConfig>();
}

}  // namespace Pelmar::Gameplay::Vorlin
