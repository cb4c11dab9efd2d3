/*
 * Registers the save notice band along with the tab strip, so one call covers both views'
 * templates.
 */
#include "app/screens/tabbar/TabBarAssets.hpp"

#include "app/screens/tabbar/SaveNoticeView.hpp"
#include "app/screens/tabbar/VorlinTabBarView.hpp"
#include "engine/assets/Assets.hpp"

namespace Pelmar::Vorlin {

void RegisterTabBarAssets() {
    Engine::Assets::RegisterTemplates<SaveNoticeView, VorlinTabBarView>();
}

}  // namespace Pelmar::Vorlin
