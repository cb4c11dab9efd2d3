/*
 * Passes both cell types to the asset registry in one call, as template arguments and not as
 * instances.
 */
#include "app/screens/cells/CellAssets.hpp"

#include "app/screens/cells/VorlinViewCell.hpp"
#include "app/screens/cells/VorlinViewCellAnimated.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterCellAssets() {
    Engine::Assets::RegisterTemplates<VorlinViewCell, VorlinViewCellAnimated>();
}

}  // namespace Pelmar::Vorlin
