/*
 * Registers the list, its two kinds of cell and the sheet around them in one call, each of them a
 * type with its own static Build.
 */
#include "app/screens/settings/SettingsAssets.hpp"

#include "app/screens/settings/SettingsCollectionView.hpp"
#include "app/screens/settings/SettingsCollectionViewCell.hpp"
#include "app/screens/settings/SettingsTitleCollectionViewCell.hpp"
#include "app/screens/settings/SettingsView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterSettingsAssets() {
    Engine::Assets::RegisterTemplates<SettingsCollectionView, SettingsCollectionViewCell,
                                      SettingsTitleCollectionViewCell, SettingsView>();
}

}  // namespace Pelmar::Vorlin
