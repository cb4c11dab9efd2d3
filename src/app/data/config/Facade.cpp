/*
 * Leads each accessor through the Index singleton to its ConfigIndex, except ShopConfig, which is
 * a singleton of its own.
 */
#include "app/data/config/Facade.hpp"

#include "app/data/config/Index.hpp"
#include "app/data/config/Settings.hpp"
#include "painting/shop/ShopConfig.hpp"

namespace Pelmar::Vorlin {

void RegisterConfigAssets() {
    Engine::Assets::RegisterSettings<Index, Settings>();
}

Index& Facade::Index() {
    return Vorlin::Index::Instance();
}

ConfigIndex& Facade::ConfigIndex() {
    return Index().configIndex;
}

MainConfig& Facade::MainConfig() {
    // Needs the qualifier: in here the bare name finds this accessor, not the class.
    return Get<Vorlin::MainConfig>();
}

Gameplay::Vorlin::ShopConfig& Facade::ShopConfig() {
    return Gameplay::Vorlin::ShopConfig::Instance();
}

}  // namespace Pelmar::Vorlin
