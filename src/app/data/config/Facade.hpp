#pragma once

#include "app/data/config/ConfigIndex.hpp"
#include "app/data/config/MainConfig.hpp"

namespace Pelmar::Gameplay::Vorlin {
struct ShopConfig;
}

namespace Pelmar::Vorlin {

struct Index;

/// Registers the assets `Index` and `Settings`.
void RegisterConfigAssets();

/// Where the screens read their settings. The header of a screen's config adds its own accessor to this namespace.
namespace Facade {

Vorlin::Index& Index();
Vorlin::ConfigIndex& ConfigIndex();
Vorlin::MainConfig& MainConfig();
Gameplay::Vorlin::ShopConfig& ShopConfig();

template <class T>
T& Get() {
    return ConfigIndex().Get<T>();
}

}  // namespace Facade
}  // namespace Pelmar::Vorlin
