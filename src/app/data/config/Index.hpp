#pragma once

#include "app/data/config/AssetSingleton.hpp"
#include "app/data/config/ConfigIndex.hpp"

namespace Pelmar::Vorlin {

/// The root asset, from which every config is reached.
struct Index final : AssetSingleton<Index> {
    ConfigIndex configIndex;
};

}  // namespace Pelmar::Vorlin
